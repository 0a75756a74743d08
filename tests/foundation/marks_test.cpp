/*
 * Tests the scaling of part marks to a target, which is the sum of the marks times the target over
 * the sum of the full marks, and a rounding division of whole numbers.
 */
#include "foundation/marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillery {
namespace {

TEST(ScaledMark, FollowsTheArithmeticRule)
{
    // 46 of 80 on 100 is 57.5 and gives 58; 22 of 30 on 10 is 7.33 and gives 7. An absence
    // outranks a gap, and a gap spoils the result only where its column has a full mark.
    const struct {
        const char* what;
        std::vector<Mark> marks;
        std::vector<int> fullMarks;
        int target;
        Mark expected;
    } cases[] = {
        {"a half that doubles round down", {46}, {80}, 100, 58},
        {"another", {29}, {50}, 25, 15},
        {"just under a half", {15, 7}, {20, 10}, 10, 7},
        {"one absence", {7, kAbsent}, {10, 10}, 10, kAbsent},
        {"an absence beside a gap", {std::nullopt, kAbsent}, {10, 10}, 10, kAbsent},
        {"a gap", {7, std::nullopt}, {10, 10}, 10, std::nullopt},
        {"a gap under an unused column", {7, std::nullopt}, {10, 0}, 20, 14},
        {"a mark under an unused column still adds", {7, 2}, {10, 0}, 10, 9},
        {"no full marks", {0, 0}, {0, 0}, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaledMark(c.marks, c.fullMarks, c.target), c.expected) << c.what;
}

TEST(RoundedRatio, TakesHalvesAwayFromZero)
{
    EXPECT_EQ(roundedRatio(2300, 40), 58);
    EXPECT_EQ(roundedRatio(-2300, 40), -58);
    EXPECT_EQ(roundedRatio(-1, 3), 0);
}

} // namespace
} // namespace quillery
