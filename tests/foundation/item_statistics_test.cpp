/*
 * Tests the wording chosen for an item's difficulty and discrimination, and the critical values of
 * t. The bands have bounds of two decimals, so a value between two of them gets a dash.
 */
#include "foundation/item_statistics.h"

#include "support/printers.h"

namespace quillery {
namespace {

TEST(ItemStatistics, DifficultyBandsHoldTheirBoundsButNotTheGaps)
{
    // 0.2 + 0.4 comes out slightly above 0.6 in binary and must still count as 0.60.
    const std::pair<double, QString> cases[] = {
        {0.81, "ง่ายมาก"},    {0.805, "-"},  {0.80, "ค่อนข้างง่าย"}, {0.2 + 0.4, "ยากง่ายพอเหมาะ"},
        {0.21, "ค่อนข้างยาก"}, {0, "ยากมาก"}, {1.01, "-"},
    };
    for (const auto& [p, label] : cases)
        EXPECT_EQ(DifficultMean(p), label) << p;
}

TEST(ItemStatistics, DiscriminationChoosesTheComment)
{
    // A negative discrimination is settled first: 7 lies in no difficulty band, yet the comment
    // appears.
    EXPECT_EQ(DifficultDiscrimination(7, -0.01), "อำนาจจำแนกติดลบเป็นข้อสอบที่ไม่ดี");
    EXPECT_EQ(DifficultDiscrimination(0.5, 0.19), "อำนาจจำแนกต่ำแต่มีความยากง่ายพอเหมาะ");
    EXPECT_EQ(DifficultDiscrimination(0.5, 0.195), "-");
    EXPECT_EQ(DifficultDiscrimination(0.21, 0.7 - 0.5), "อำนาจจำแนกดีมีความยากง่ายพอเหมาะ");
    EXPECT_EQ(DifficultDiscrimination(0.20, 0.3), "อำนาจจำแนกดีแต่เป็นข้อสอบที่ค่อนข้างยาก");
    EXPECT_EQ(DifficultDiscrimination(1.2, 0.5), "-");
}

TEST(ItemStatistics, CriticalValuesOfT)
{
    // Zero degrees of freedom and more than 200 both give 1.645.
    const std::pair<int, double> cases[] = {
        {0, 1.645},   {1, 6.314},   {19, 1.729},  {20, 1.725},  {23, 1.7145},  {29, 1.6993}, {39, 1.6853},
        {49, 1.6768}, {69, 1.6665}, {70, 1.6675}, {99, 1.6602}, {150, 1.6565}, {200, 1.653}, {201, 1.645},
    };
    for (const auto& [df, value] : cases)
        EXPECT_NEAR(t_distribution(df), value, 0.00005) << df;
}

} // namespace
} // namespace quillery
