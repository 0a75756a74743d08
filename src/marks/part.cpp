/*
 * Lists the parts of a subject that can take marks, and turns entered or imported marks into
 * values. The part lists depend on the full marks in the subject row.
 */
#include "marks/part.h"

#include "foundation/parts.h"
#include "foundation/text.h"

#include <algorithm>
#include <cmath>

namespace quillery::marks {

std::vector<Part> unitParts(const Row& subject, const QString& unitPrefix)
{
    std::vector<Part> parts{{"PreTest", "PreTest"}};
    // With full marks for units 1 and 3 only, the list is the pre-test, units 01 and 03, and the
    // post-test.
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        if (subject.integer(unitColumn(unit)) > 0)
            parts.push_back({unitPrefix + ZStr(unit, 2), unitColumn(unit), ZStr(unit, 2)});
    }
    parts.push_back({"PostTest", "PostTest"});
    return parts;
}

std::vector<Part> termParts(const Row& subject)
{
    std::vector<Part> parts{{.entry = "หน่วยการเรียนรู้", .column = "UnitMark", .alwaysTakesAbsence = true},
                            {.entry = "กลางภาค", .column = "MidtermMark", .alwaysTakesAbsence = true},
                            {.entry = "ปลายภาค", .column = "FinalMark", .alwaysTakesAbsence = true}};
    // Removing afterwards keeps the order of the rest; the list may end up empty.
    std::erase_if(parts, [&subject](const Part& part) { return subject.integer(part.column) <= 0; });
    return parts;
}

bool PartScheme::hasSubParts() const
{
    return std::ranges::any_of(subParts, [](int fullMark) { return fullMark > 0; });
}

Mark summedMark(const PupilRow& row, const PartScheme& scheme)
{
    std::array<Mark, kSubPartCount> marks;
    for (int column = 0; column < kSubPartCount; ++column)
        marks[column] = row.valueToSave(column).mark();
    return scaledMark(marks, scheme.subParts, scheme.total);
}

MarkFileEntry markFileEntry(const QString& markText, int fullMark)
{
    // A blank counts as 0, while a text that does not begin with a number is unreadable.
    const std::optional<double> number = xEmpty(markText) ? 0 : leadingNumber(markText);
    if (!number || *number < kAbsent)
        return unreadableEntry(markText);
    // Compared before rounding: with a full mark of 10, "10.4" is too much.
    if (*number > fullMark)
        return {.remark = markText + " มากเกิน"};
    // Halves round up: 7.5 gives 8.
    return {.value = static_cast<int>(std::floor(*number + 0.5))};
}

} // namespace quillery::marks
