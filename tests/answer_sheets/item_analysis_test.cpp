/*
 * Tests scoring and item analysis on rows built in memory. `testOf` and `rowsOf` agree on the
 * layout, an ID in columns 1 to 5 and answers from column 8, and must change together. `optionsOf`
 * flattens an item into strings for comparison. Marks are whole numbers, while the mean and the
 * indexes are hundredths, so 193 stands for 1.93.
 */
#include "answer_sheets/item_analysis.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace quillery::answer_sheets {
namespace {

TestSettings testOf(const QString& key, int itemCount, int fullMark, GroupType groupType = GroupType::Percent27)
{
    return {.itemCount = itemCount,
            .fullMark = fullMark,
            .columns = {{1, 5}, {8, 257}},
            .key = key,
            .groupType = groupType};
}

QStringList rowsOf(const QStringList& answers)
{
    QStringList rows;
    // Starting at 10001 gives five-digit IDs without padding, none of them the zeros of a key row.
    for (const QString& sheet : answers)
        rows << QString::number(10001 + rows.size()) + "  " + sheet;
    return rows;
}

/// "H L P R judgement", with the indexes in hundredths.
QStringList optionsOf(const ItemResult& item)
{
    QStringList options;
    for (const OptionResult& o : item.options)
        options
            << QString("%1 %2 %3 %4 %5").arg(o.upper).arg(o.lower).arg(o.share).arg(o.discrimination).arg(o.judgement);
    return options;
}

TEST(Scoring, CountsRightItemsAndRescalesThemExactly)
{
    // With key "0x12" only the last two items count, while "9y12" gives two points even to an
    // empty sheet. Halves round up: 1 of 20 at full mark 10 is 0.5, so 1. 23 of 40 at 100 is 57.5,
    // so 58, where 0.575 * 100 in doubles falls just below and would give 57.
    const struct {
        QString key, answers;
        int items, fullMark, mark;
    } cases[] = {
        {"aBก", "Abก", 3, 3, 3},
        {"1A", "A1", 2, 2, 0}, // characters are compared, not options
        {"0x12", "0X12", 4, 4, 2},
        {"9y12", "", 4, 4, 2},
        {"1 3", "1 3", 3, 3, 2},
        {"12", "12  ", 4, 4, 2},
        {"1234", "1234", 2, 10, 10},
        {QString(20, '1'), "1", 20, 10, 1},
        {QString(40, '1'), QString(23, '1'), 40, 100, 58},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoreRows(rowsOf({c.answers}), testOf(c.key, c.items, c.fullMark)).at(0).mark, c.mark) << c.key;
}

// Thirty pupils. Items 2 to 4 put eight of them on top and eight at the bottom, whatever they answer to item 1.
// The marks are 4 six times, 3 twice, 2 fourteen times and 0 eight times: "ข" and "b" count as option 2, but
// do not score against the key "2".
TEST(ItemAnalysis, AgreesWithACaseWorkedByHand)
{
    QStringList answers;
    // Three characters for four items: items 2 and 3 are wrong and item 4 is unanswered, which its
    // last option line counts as "0 8 0 0 ".
    for (const QChar first : QString("111ขb3ง4"))
        answers << first + QString("22");
    answers << QStringList(14, "5112");
    for (const QChar first : QString("a222222C"))
        answers << first + QString("111");

    const Analysis analysis = analyse(QStringList{"00000  2111"} + rowsOf(answers), testOf("2111", 4, 4));

    // 27 per cent of 30 makes groups of eight. Option 1 has 1 on top and 3 at the bottom: the
    // share is 4 of 16, or 25, and the discrimination 2 of 8, or 25, positive because a wrong
    // option should draw the bottom group. The middle group's answer 5 counts nowhere.
    EXPECT_EQ(optionsOf(analysis.items[0]),
              (QStringList{"1 3 25 25 [X] ใช้ได้", "6 2 50 50 [/] ใช้ได้", "1 1 13 0 [X] ใช้ไม่ได้", "0 2 13 25 [X] ใช้ได้",
                           "0 0 0 0 [X] ใช้ไม่ได้", "0 0 0 0 "}));
    EXPECT_EQ(analysis.items[0].comment, "อำนาจจำแนกดีมีความยากง่ายพอเหมาะ");
    EXPECT_EQ(optionsOf(analysis.items[3]).last(), "0 8 0 0 ");
    EXPECT_EQ(analysis.items[3].discrimination, 100);

    EXPECT_EQ(analysis.mean, 193);      // 58 / 30
    EXPECT_EQ(analysis.deviation, 141); // the root of 1736 / 870
    EXPECT_EQ(analysis.difficulty, 50);
    EXPECT_EQ(analysis.goodItems, 4);

    QList<int> numbers;
    QString groups;
    for (const Sheet& sheet : analysis.sheets) {
        numbers << sheet.number;
        groups += QString::number(static_cast<int>(sheet.group));
        EXPECT_EQ(sheet.rank, numbers.size());
    }
    // Equal marks keep the order of the rows, and the key row takes no number.
    EXPECT_EQ(numbers.first(10), (QList{24, 25, 26, 27, 28, 29, 23, 30, 9, 10}));
    EXPECT_EQ(groups, QString(8, '2') + QString(14, '0') + QString(8, '1'));
}

TEST(ItemAnalysis, JudgesAnItemByItsRoundedIndexes)
{
    // Two groups of `size`, of which so many are right on item 1.
    const struct {
        int size, upper, lower;
        Hundredths difficulty, discrimination;
        bool usable;
    } cases[] = {
        {10, 3, 1, 20, 20, true},  {10, 9, 7, 80, 20, true},  {10, 3, 0, 15, 30, false}, {10, 10, 7, 85, 30, false},
        {10, 5, 4, 45, 10, false}, {20, 15, 8, 58, 35, true}, {8, 3, 4, 44, -13, false}, {41, 12, 4, 20, 20, true},
    };
    for (const auto& c : cases) {
        // Items 2 and 3 put upper pupils at 2 or 3 marks and lower ones at 0 or 1, so item 1 can't
        // move anyone across. With 41 in a group, 16 of 82 and 8 of 41 are both 19.5, which rounds
        // to 20 and is usable.
        const QStringList answers = QStringList(c.upper, "111") + QStringList(c.size - c.upper, "211")
                                    + QStringList(c.lower, "122") + QStringList(c.size - c.lower, "222");
        const ItemResult item = analyse(rowsOf(answers), testOf("111", 3, 3, GroupType::Percent50)).items[0];
        EXPECT_EQ(std::tuple(item.difficulty, item.discrimination, item.usable),
                  std::tuple(c.difficulty, c.discrimination, c.usable));
    }
}

TEST(ItemAnalysis, LeavesVoidAndFreeItemsOutButInTheDivisor)
{
    // Item 2 is void, item 3 free, and item 4 has no key, so its options are all wrong. Item 1 has
    // 50 and item 4 has 0, divided by all four items: 12.5, rounded to 13.
    const Analysis analysis = analyse(rowsOf({"1111", "2222"}), testOf("1xY", 4, 4, GroupType::Percent50));
    for (const int item : {1, 2}) {
        EXPECT_EQ(optionsOf(analysis.items[item]), QStringList(6, "0 0 0 0 "));
        EXPECT_EQ(analysis.items[item].comment, "");
    }
    EXPECT_EQ(optionsOf(analysis.items[3]).first(2), (QStringList{"1 0 50 -100 [X] ใช้ไม่ได้", "0 1 50 100 [X] ใช้ได้"}));
    EXPECT_EQ(std::tuple(analysis.goodItems, analysis.badItems, analysis.difficulty), std::tuple(1, 1, 13));
}

TEST(ItemAnalysis, SizesTheGroupsAndCopesWithEmptyOnes)
{
    using enum GroupType;
    // Sizes are cut, not rounded: 33 per cent of 41 is 13.53 and gives 13. A single pupil leaves n
    // - 1 at zero as a divisor, and the deviation must still be 0.
    const std::tuple<int, GroupType, int> cases[] = {{41, Percent27, 11}, {41, Percent33, 13}, {41, Percent50, 20},
                                                     {4, Percent27, 1},   {3, Percent33, 0},   {1, Percent50, 0},
                                                     {0, Percent27, 0}};
    for (const auto& [pupils, type, size] : cases) {
        const Analysis analysis = analyse(rowsOf(QStringList(pupils, "1")), testOf("1", 1, 1, type));
        EXPECT_EQ(optionsOf(analysis.items[0])[0], QString("%1 %1 %2 0 [/] ใช้ไม่ได้").arg(size).arg(size > 0 ? 100 : 0));
        EXPECT_EQ(analysis.deviation, 0);
    }
}

} // namespace
} // namespace quillery::answer_sheets
