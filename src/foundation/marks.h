#pragma once

#include <QtGlobal>

#include <optional>
#include <span>

namespace quillery {

/// Empty: not entered.
using Mark = std::optional<int>;

/// The mark of a pupil who was absent from the test.
inline constexpr int kAbsent = -1;

inline constexpr int kUnitCount = 20;
inline constexpr int kSubPartCount = 5;

/// `numerator` / `denominator` to the nearest whole number, halves away from zero. Exact, which doubles are not:
/// they make 46 of 80 on 100 come out as 57.
qint64 roundedRatio(qint64 numerator, qint64 denominator);

/// `marks` out of `fullMarks`, rescaled to `target`. Halves round up; one absence makes the whole absent.
/// A mark not entered makes the whole not entered, unless its full mark is 0. With no full marks at all the result is
/// 0.
Mark scaledMark(std::span<const Mark> marks, std::span<const int> fullMarks, int target);

} // namespace quillery
