/*
 * Rounds ratios in whole numbers and uses that to rescale a set of marks to a new full mark.
 */
#include "foundation/marks.h"

#include <algorithm>
#include <cstdlib>

namespace quillery {

qint64 roundedRatio(qint64 numerator, qint64 denominator)
{
    // Adding half the denominator before dividing rounds halves up: 4600 / 80 gives (9200 + 80) /
    // 160 = 58. The denominator must not be 0.
    const qint64 magnitude = (2 * std::abs(numerator) + std::abs(denominator)) / (2 * std::abs(denominator));
    return (numerator < 0) == (denominator < 0) ? magnitude : -magnitude;
}

Mark scaledMark(std::span<const Mark> marks, std::span<const int> fullMarks, int target)
{
    Q_ASSERT(marks.size() == fullMarks.size());
    // Absence is looked for first, so it outweighs a mark not entered.
    if (std::ranges::any_of(marks, [](Mark mark) { return mark && *mark < 0; }))
        return kAbsent;

    qint64 sum = 0;
    qint64 fullSum = 0;
    for (size_t index = 0; index < marks.size(); ++index) {
        if (!marks[index] && fullMarks[index] > 0)
            return std::nullopt;
        sum += marks[index].value_or(0);
        fullSum += fullMarks[index];
    }
    return fullSum > 0 ? static_cast<int>(roundedRatio(sum * target, fullSum)) : 0;
}

} // namespace quillery
