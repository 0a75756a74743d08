/*
 * Tests the labels given to SDQ and EQ scores, the way several SDQ labels merge into one, and the
 * column in which a label is counted. Scores outside a scale get kNone and column 0 instead of the
 * nearest band. The last test pins the scoring key of the standard EQ items.
 */
#include "foundation/screening_bands.h"

#include "foundation/eq_items.h"
#include "support/printers.h"

namespace quillery {
namespace {

using namespace band;

TEST(ScreeningBands, SdqCutOffsDifferForPupilsAndAdults)
{
    // The same score can fall into different bands: 6 on scale 1 is at risk for respondent 1 but a
    // problem for respondent 2. Scale 5 has labels of its own. Scores below 0, above the scale's
    // top or with a fraction have no label, nor has an unknown respondent or scale.
    const struct {
        int respondent;
        int scale;
        double score;
        QString label;
    } cases[] = {
        {1, 1, 6, kAtRisk},   {2, 1, 6, kProblem}, {1, 4, 4, kAtRisk},   {3, 4, 4, kNormal},     {1, 6, 18, kAtRisk},
        {3, 0, 18, kProblem}, {1, 2, 0, kNormal},  {2, 5, 4, kStrength}, {1, 5, 3, kNoStrength}, {1, 1, 11, kNone},
        {1, 6, 41, kNone},    {1, 1, -1, kNone},   {1, 1, 5.5, kNone},   {4, 1, 3, kNone},       {1, 7, 3, kNone},
    };
    for (const auto& [respondent, scale, score, label] : cases)
        EXPECT_EQ(SDQMean(respondent, scale, score), label) << respondent << ' ' << scale << ' ' << score;
}

TEST(ScreeningBands, TheWorstSdqBandCounts)
{
    EXPECT_EQ(SDQMean3(kAtRisk, kProblem, kAtRisk), kProblem);
    // A missing label outranks normal ones, so an incomplete set does not pass as normal, but an
    // at-risk label outranks the missing one. Trailing blanks do not matter.
    EXPECT_EQ(SDQMean3(kNormal, kNone, kNormal), kNone);
    EXPECT_EQ(SDQMean3(kNormal, kNormal + "  ", kNormal), kNormal);
    EXPECT_EQ(SDQMean4(kNormal, kNone, kNormal, kAtRisk), kAtRisk);

    const std::pair<QString, int> columns[] = {{kStrength, 1}, {kNoStrength + ' ', 2}, {kProblem, 3}, {kNone, 0}};
    for (const auto& [label, column] : columns)
        EXPECT_EQ(SDQMEANCase(label), column) << label;
}

TEST(ScreeningBands, EqScoresAreBelowWithinOrAboveTheirNorm)
{
    // For side 1, item 1 the norm runs from 13 to 17 with both ends included. A score of 0 is
    // treated like a missing one, and an item number that does not belong to the side gives no
    // label.
    const struct {
        int side;
        int item;
        std::optional<double> score;
        QString label;
        int column;
    } cases[] = {
        {1, 1, 12, kBelowNormal, 1}, {1, 1, 13, kNormal, 2},       {1, 1, 17, kNormal, 2},
        {2, 0, 56, kAboveNormal, 3}, {0, 9, 139, kBelowNormal, 1}, {1, 1, 0, kNone, 0},
        {1, 1, {}, kNone, 0},        {1, 4, 15, kNone, 0},         {4, 1, 15, kNone, 0},
    };
    for (const auto& [side, item, score, label, column] : cases) {
        EXPECT_EQ(EQMEANITEM(side, item, score), label) << side << ' ' << item << ' ' << score.value_or(-9);
        EXPECT_EQ(EQMEANCase(side, item, score), column);
    }
}

TEST(ScreeningBands, TheStandardEqKeyReversesTheseItems)
{
    const Table items = standardEqItems();
    QStringList reversed;
    for (const Row& item : items) {
        // A reversed item gives 4 points for the first answer and 1 for the last. The list below
        // names 24 of the 52 items.
        if (item.integer("ChkEQ1") == 4 && item.integer("ChkEQ4") == 1)
            reversed << item.text("xEQ");
    }
    EXPECT_EQ(items.size(), 52);
    EXPECT_EQ(reversed.join(' '), "02 03 05 08 09 11 13 16 18 19 21 24 26 27 29 30 33 35 37 40 45 47 51 52");
}

} // namespace
} // namespace quillery
