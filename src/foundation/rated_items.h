#pragma once

#include <array>

// What the curriculum has rated beside the marks.
namespace quillery {

inline constexpr int kCharacteristicCount = 8;
/// How many of its five sub-parts each desired characteristic uses: always the first ones.
inline constexpr std::array<int, kCharacteristicCount> kSubItemCounts{4, 2, 1, 2, 2, 2, 3, 2};

/// Of reading, thinking, analysing and writing.
inline constexpr int kLiteracyItemCount = 5;

} // namespace quillery
