/*
 * Derives a pupil's literacy level by passing only the items flagged exactly 1 to `Mode51`; a flag
 * of 2 leaves an item usable but uncounted.
 */
#include "ratings/literacy.h"

#include "foundation/grades.h"

#include <algorithm>

namespace quillery::ratings {

bool LiteracyScheme::hasItems() const
{
    return std::ranges::max(flags) > 0;
}

QString literacyLevel(const PupilRow& row, const LiteracyScheme& scheme)
{
    QStringList ratings;
    for (int item = 0; item < kLiteracyItemCount; ++item) {
        if (scheme.isAssessed(item))
            ratings << row.valueToSave(item).text();
    }
    return Mode51(ratings);
}

} // namespace quillery::ratings
