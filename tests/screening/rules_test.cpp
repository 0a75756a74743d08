/*
 * Tests the screening rules as plain functions, without a form or a database: reading answer
 * lines, scoring both questionnaires and turning figures into bands. Tables are built by hand,
 * partly with rows that have to be ignored, so that a wrongly counted row changes a sum. The
 * expected values show how the rules treat gaps, odd marks and limits.
 */
#include "foundation/eq_items.h"
#include "screening/answer_file.h"
#include "screening/eq_rules.h"
#include "screening/sdq_rules.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace quillery::screening {
namespace {

using testing::ElementsAre;

TEST(AnswerFile, FindsTheColumnsFromAllLines)
{
    // The lines are read together because one alone can be ambiguous. In "00101   234" the third
    // blank is a skipped item 1 only because another line has its first answer in that column,
    // which gives 0234. Lines of unknown pupils are dropped from the result, and marks that are no
    // valid answer count as 0.
    const struct {
        const char* what;
        QStringList lines;
        QStringList expected;
    } cases[] = {
        {"no gap", {"001011234", "", "   ", "001024321"}, {"00101=1234", "00102=4321"}},
        {"a gap", {"00101  1234", "00102  43"}, {"00101=1234", "00102=4300"}},
        {"odd marks", {"00101 3X 1", "00102 5678"}, {"00101=3001", "00102=5000"}},
        {"item 1 skipped, gap", {"00101   234", "00102  4321"}, {"00101=0234", "00102=4321"}},
        {"item 1 skipped, no gap", {"00101 234", "001024321"}, {"00101=0234", "00102=4321"}},
        {"a late blank", {"0010112 4", "001024321"}, {"00101=1204", "00102=4321"}},
        {"a stranger leads", {"99999  1111", "00101   234"}, {"00101=0234"}},
        {"a stranger's columns", {"00101  1234", "999991111"}, {"00101=1234"}},
        {"a heading", {"CLASS 1/1", "00101  1234"}, {"00101=1234"}},
        {"short IDs", {"0010 1234", "0020 1234"}, {"0010=1234"}},
        {"nothing", {" "}, {}},
    };
    for (const auto& [what, lines, expected] : cases) {
        QStringList read;
        for (const AnswerLine& line : parseAnswerLines(lines, {"00101", "00102"})) {
            read << line.id + '=';
            // Four answers are compared, also when a line is shorter; "43" then gives 4300.
            for (int position = 0; position < 4; ++position)
                read.last() += QString::number(line.answer(position));
        }
        EXPECT_EQ(read, expected) << what;
    }
}

TEST(SdqRules, ImpactGetsWorseWithItsScore)
{
    // A 3 is worth 1 point and a 4 is worth 2, while other answers give none. The parent's five
    // counted 4s make 10, as the second and last answers carry no points. A first answer of 1 sets
    // the score to 0, and for the teacher just the 3 counts.
    const struct {
        Respondent respondent;
        std::array<int, kImpactCount> answers;
        int score;
        QString band;
    } cases[] = {
        {Self, {1, 4, 4, 4, 4, 4, 4, 4}, 0, "ปกติ"},      {Self, {2, 4, 2, 2, 2, 5, 2, 4}, 0, "ปกติ"},
        {Self, {0, 0, 4, 0, 0, 0, 0, 0}, 2, "เสี่ยง"},     {Self, {2, 0, 3, 4, 0, 0, 0, 0}, 3, "มีปัญหา"},
        {Parent, {2, 4, 4, 4, 4, 4, 4, 4}, 10, "มีปัญหา"}, {Teacher, {2, 0, 3, 4, 0, 0, 4, 0}, 1, "เสี่ยง"},
    };
    for (const auto& [respondent, impact, score, band] : cases) {
        PerRespondent<SdqAnswers> answers;
        answers[respondent].impact = impact;
        const SdqScore result = scoreSdq(SdqMethod::Mode, answers, SdqKey()).scores[respondent];
        EXPECT_EQ(result.impact, score);
        EXPECT_EQ(result.impactBand, band);
    }
}

TEST(SdqRules, ModeAndMeanDifferInPointsAndBands)
{
    Table tabqsdq({"xSDQ", "SideSDQ", "ChkSDQ1", "ChkSDQ2", "ChkSDQ3", "ChkSDQ4", "RemQuality"});
    tabqsdq.append({"Q01", "1", 0, 1, 2, 4});
    // The side is given with a trailing blank and must still be recognised as 5.
    tabqsdq.append({"Q02", "5 ", 0, 1, 6, 0});
    // No scale has the number 9, so none of these sevens may turn up in a sum.
    tabqsdq.append({"Q03", "9", 7, 7, 7, 7});
    tabqsdq.append({"S1", {}, 0, 3, {}, {}, "low-high"});
    tabqsdq.append({"S5", {}, 0, 3, {}, {}, "low-high"});
    tabqsdq.append({"X5", {}, 0, 3, {}, {}, "undivided"});
    PerRespondent<SdqAnswers> answers;
    for (SdqAnswers& copy : answers)
        copy.items = {4, 3, 1, 2};

    const SdqResult mode = scoreSdq(SdqMethod::Mode, answers, SdqKey(tabqsdq));
    // Answer 4 to the first item earns 4 and answer 3 to the second earns 6. The last figure is
    // the total, which leaves out the strength scale and so stays at 4.
    EXPECT_THAT(mode.scores[Self].sums, ElementsAre(4, 0, 0, 0, 6, 4));
    EXPECT_EQ(mode.scores[Self].bands[0], "ปกติ");
    // The same 4 points are judged by different limits for each respondent.
    EXPECT_EQ(mode.scores[Parent].bands[0], "เสี่ยง");
    EXPECT_THAT(mode.bands, ElementsAre("เสี่ยง", "ปกติ", "ปกติ", "ปกติ", "เป็นจุดแข็ง", "เสี่ยง"));
    EXPECT_FALSE(mode.sums);

    const SdqResult mean = scoreSdq(SdqMethod::Mean, answers, SdqKey(tabqsdq));
    EXPECT_THAT(mean.scores[Self].bands, ElementsAre("low", "", "", "", "high", ""));
    // Three respondents with 6 points each make 18 on the strength scale.
    EXPECT_THAT(*mean.sums, ElementsAre(0, 0, 0, 0, 18, 0));
    // A text without a hyphen cannot be split into two names and is used whole.
    EXPECT_EQ(mean.bands[kStrengthScale], "undivided");
}

TEST(EqRules, PassesOverRowsThatNameNoItemOrSubScale)
{
    Table items = standardEqItems();
    const QList<int> answers(52, 4);
    EXPECT_THAT(scoreEq(answers, eqKey(items)), ElementsAre(15, 15, 15, 45, 15, 12, 18, 45, 10, 21, 15, 46, 136));

    // Moves one item to a sub-scale that does not exist and gives another a number beyond the 52.
    // The first sub-scale drops from 15 to 10 and the total from 136 to 131, while the nines of
    // the added row must not count.
    items[0].set("GrpEQ", "14");
    items[1].set("xEQ", "61");
    items.append({"03", "1", "11", "", 9, 9, 9, 9});
    const EqFigures figures = scoreEq(answers, eqKey(items));
    EXPECT_EQ(figures.front(), 10);
    EXPECT_EQ(figures.back(), 131);
}

TEST(EqRules, NormsMayHaveGaps)
{
    // Below 10 is low, 12 to 15 is normal and above 16 is high. The limits 10 and 16 belong to no
    // band and give "x", as would 11, while figures of 0 or less give "-".
    const Row norm{{"LowMark", 10}, {"NormMark1", 12}, {"NormMark2", 15}, {"HighMark", 16}};
    QStringList bands;
    for (const int figure : {-1, 0, 9, 10, 12, 15, 16, 17})
        bands << bandByNorm(norm, figure);
    EXPECT_THAT(bands, ElementsAre("-", "-", "ต่ำกว่าปกติ", "x", "ปกติ", "ปกติ", "x", "สูงกว่าปกติ"));
}

} // namespace
} // namespace quillery::screening
