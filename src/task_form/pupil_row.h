#pragma once

#include "foundation/marks.h"

#include <QVariant>

#include <variant>
#include <vector>

namespace quillery {

/// One value of the grid: a mark, a text such as a rating or a grade, or nothing.
///
/// Nothing comes in two kinds. A null was never entered, or was left by a sum or an import that had nothing to give;
/// it never erases what is stored. A blank was erased on purpose, and is saved as null.
class Cell {
public:
    Cell() = default;
    Cell(int mark) : m_value(mark) {}
    Cell(Mark mark);
    /// An empty text is a blank.
    Cell(QString text) : m_value(std::move(text)) {}
    static Cell blank() { return QString(); }
    /// A number as the file holds it. One that is not whole stays as it is, so that loading rounds nothing.
    static Cell stored(const QVariant& value);

    bool isNull() const { return m_value.index() == 0; }
    /// Null or blank.
    bool isEmpty() const;

    /// A number that is not whole counts rounded here, since marks are whole numbers.
    Mark mark() const;
    /// The number as it stands.
    std::optional<double> number() const;
    /// What the grid shows.
    QString text() const;
    /// The value to bind; null when the cell is empty.
    QVariant toVariant() const;

    bool operator==(const Cell&) const = default;

private:
    std::variant<std::monostate, int, double, QString> m_value;
};

/// A pupil's enrolment in the subject, with the keys of its transcript rows.
struct Pupil {
    QString ID;
    QString NameX;
    std::optional<int> Room;
    std::optional<int> Ordinal;
    QVariant ACounter; ///< `Counter` of the `TRANSCRIPTS` row.
    QVariant BCounter; ///< `Counter` of the `TRANSCRIPTS2` row.
    QVariant Counter2;
};

/// One row of a grid: the values being edited, beside their shadows as the file holds them.
struct PupilRow {
    PupilRow(Pupil pupil, std::vector<Cell> loaded);

    /// Whether a save would write this value.
    bool isChanged(int column) const;
    bool isChanged() const;
    /// What the file holds in this column once the row is saved.
    const Cell& valueToSave(int column) const;

    Pupil pupil;
    std::vector<Cell> values;
    std::vector<Cell> shadows;
    bool CHKIT = false;
    QString Remark;
};

} // namespace quillery
