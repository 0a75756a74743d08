#pragma once

#include "platform/result.h"

#include <QStringList>

#include <optional>

// The answer file of a test: a key row and a row for each sheet, with the ID and the answers in fixed columns.
namespace quillery::answer_sheets {

inline const QString kKeyRowId = "00000";
inline constexpr int kIdLength = 5;
inline constexpr int kMostItems = 250;

/// A file of the record's folder under a name that the program built, which need not be spelled as it is on disk.
struct TestFile {
    QString folder;
    QString name;

    /// For captions and messages only.
    QString shownPath() const;
    /// The path to read and write. Empty for a name that could lead out of the folder.
    QString path() const;
    bool exists() const;
};

/// Character columns, counted from 1, both ends included.
struct ColumnRange {
    int first = 0;
    int last = 0;

    int width() const { return first < 1 || last < first ? 0 : last - first + 1; }
    /// As much of the range as the row has.
    QString cut(const QString& row) const { return row.mid(first - 1, width()); }

    bool operator==(const ColumnRange&) const = default;
};

struct AnswerColumns {
    ColumnRange id;
    ColumnRange answers;

    bool operator==(const AnswerColumns&) const = default;
};

/// How the options of a test are written. The numbers are stored.
enum class ChoiceType { Digits = 1, Thai = 2, Latin = 3 };
/// The characters of options 1 to 5.
QString optionCharacters(ChoiceType type);

/// What a file says about itself.
struct KeyRow {
    QString text; ///< Empty when the file has none.
    AnswerColumns columns;
    std::optional<ChoiceType> choiceType;
};

/// The rows that are not blank.
Result<QStringList> readRows(const TestFile& file);

/// `lines` are all the file's lines, blank ones too: the kind of choices is read from what follows the key row.
KeyRow findKeyRow(const QStringList& lines);

/// In upper case, with every character still in its column.
QString upperCased(QString text);
/// Without the blanks around it, and zero-filled or cut on the left to `width`.
QString zeroFilledId(const QString& id, int width = kIdLength);

} // namespace quillery::answer_sheets
