#pragma once

#include "answer_sheets/answer_file.h"

namespace quillery::answer_sheets {

/// The editor has a cell for each of the first answers, and one more for as many again.
inline constexpr int kSingleAnswers = 60;
inline constexpr int kShownAnswers = 2 * kSingleAnswers;

/// A row of the answer file as the editor shows it (`AnsSH`).
struct EditableSheet {
    std::optional<int> number;
    QString id;
    QString singleAnswers = QString(kSingleAnswers, ' ');
    QString furtherAnswers;
    /// The row as it was read. Whatever of it has no cell is written back from here, in its own columns.
    QString source;
};

/// Whether a row can be put together again: the ID, and after it the answers.
bool areEditable(const AnswerColumns& columns);

EditableSheet editableSheet(int number, const QString& row, const AnswerColumns& columns);
QString rowOf(const EditableSheet& sheet, const AnswerColumns& columns);

/// Replaces the file by `rows`, once its old contents are safe in the file of that name that ends in "Bak".
Status replaceKeepingBackup(const TestFile& file, const QStringList& rows);

} // namespace quillery::answer_sheets
