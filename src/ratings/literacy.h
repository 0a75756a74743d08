#pragma once

#include "foundation/rated_items.h"
#include "task_form/pupil_row.h"

#include <array>

// Reading, thinking, analysing and writing: five items, which give the overall level.
namespace quillery::ratings {

/// The grid's value columns are the items, then this one.
inline constexpr int kOverallColumn = kLiteracyItemCount;

/// Which items the subject uses, from its flags `LS1` to `LS5`.
struct LiteracyScheme {
    std::array<int, kLiteracyItemCount> flags{};

    bool isUsable(int item) const { return flags.at(item) > 0; }
    bool isAssessed(int item) const { return flags.at(item) == 1; }
    /// Without items the overall level is typed, not derived.
    bool hasItems() const;
};

/// The level that the assessed items give.
QString literacyLevel(const PupilRow& row, const LiteracyScheme& scheme);

} // namespace quillery::ratings
