#pragma once

#include "platform/table.h"
#include "task_form/mark_file.h"

#include <array>

namespace quillery::marks {

/// What the part chooser offers: a test, a unit, the units together, the midterm or the final.
struct Part {
    QString entry;      ///< Its text in the chooser.
    QString column;     ///< Such as `UM03`.
    QString unitNumber; ///< Two digits; empty for a part that is no unit.
    bool alwaysTakesAbsence = false;
};

/// The pre-test, the units that have a full mark in `subject`, and the post-test.
std::vector<Part> unitParts(const Row& subject, const QString& unitPrefix);
/// Those of the units together, the midterm and the final that have a full mark.
std::vector<Part> termParts(const Row& subject);

/// The grid holds the five sub-part marks, then the part's own.
inline constexpr int kTotalColumn = kSubPartCount;
inline constexpr int kColumnCount = kSubPartCount + 1;

/// The full marks of one part.
struct PartScheme {
    std::array<int, kSubPartCount> subParts{};
    int total = 0;
    bool takesAbsence = false;

    int fullMark(int column) const { return column == kTotalColumn ? total : subParts.at(column); }
    bool isUsable(int column) const { return total > 0 && fullMark(column) > 0; }
    /// Whether the part's mark is summed from sub-parts, and not entered itself.
    bool hasSubParts() const;
};

/// The part's mark from a grid row's sub-part marks, as the file holds them once the row is saved.
Mark summedMark(const PupilRow& row, const PartScheme& scheme);

/// A mark text of a CSV file, for a column of that full mark.
MarkFileEntry markFileEntry(const QString& markText, int fullMark);

} // namespace quillery::marks
