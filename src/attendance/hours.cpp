/*
 * Derives a pupil's attended or absent hours from the full hours and the other of the two, and
 * words the refusal of a number outside its range.
 */
#include "attendance/hours.h"

#include "attendance/messages.h"

#include <algorithm>

namespace quillery::attendance {

namespace {
constexpr int kLongestRemark = 100;
}

EntryRule hoursRule(int lowest, int highest)
{
    EntryRule rule = numberRule(lowest, highest);
    // The capture takes the old check before the assignment replaces it.
    rule.accept = [asNumber = rule.accept, lowest, highest](const QString& text) {
        const Result<Cell> number = asNumber(text);
        return number ? number : Error{messages::hoursOutOfRange(lowest, highest)};
    };
    return rule;
}

void deriveHours(PupilRow& row, HoursColumn target)
{
    const Mark full = row.values[FullColumn].mark();
    const Mark other = row.values[target == AbsentColumn ? AttendedColumn : AbsentColumn].mark();
    // 10 full less 12 absent gives 0, not -2; a missing mark gives a blank.
    row.values[target] = full && other ? Cell(std::max(0, *full - *other)) : Cell::blank();
}

void applyTally(PupilRow& row, const AbsenceTally& tally)
{
    row.values[AbsentColumn] = tally.periods;
    deriveHours(row, AttendedColumn);
    row.Remark = tally.dates.left(kLongestRemark);
}

} // namespace quillery::attendance
