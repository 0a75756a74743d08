/*
 * Tests the small conversions between stored values and text. They differ in what they make of
 * null, blanks and zero, so one cannot stand in for another.
 */
#include "foundation/text.h"

#include "support/printers.h"

#include <QDate>

namespace quillery {
namespace {

TEST(Text, IsNormalisedForStoring)
{
    // Leading blanks stay, trailing ones go, and the apostrophe becomes a backquote.
    EXPECT_EQ(xTrim("  it's  "), "  it`s");
    EXPECT_EQ(NullTrim(QVariant()), "-");
    EXPECT_EQ(NullTrim(QString(" ")), "");
    // Only the beginning of the text decides, so "nullable" counts as null, while " -" is kept
    // because of its leading blank.
    for (const QString notRated : {"", "  ", "- ", "NULL", "nullable"})
        EXPECT_FALSE(NullStr(notRated).isValid()) << notRated;
    for (const QString kept : {"0", " -"})
        EXPECT_EQ(NullStr(kept), kept);
}

TEST(Text, WritesNumbersWholeAndNeverCutsThem)
{
    EXPECT_EQ(nNullTrim(std::nullopt), "0");
    EXPECT_EQ(nNullTrim(2.5), "3");
    EXPECT_EQ(ZStr(std::nullopt, 5), "00000");
    EXPECT_EQ(ZStr(7, 2), "07");
    EXPECT_EQ(ZStr(100, 2), "100");
    EXPECT_EQ(CellValue(3.0), QString("3"));
    EXPECT_EQ(CellValue(QString("3 ")), QString("3"));
    EXPECT_FALSE(CellValue({}).isValid());
}

TEST(Text, KnowsWhatIsEmpty)
{
    // The number 0 is empty but the text "0" is not.
    for (const QVariant& empty : QVariantList{QVariant(), " \t\r\n", 0, false, QDate()})
        EXPECT_TRUE(xEmpty(empty)) << empty.toString();
    for (const QVariant& filled : QVariantList{"0", -1, true, QDate(2024, 1, 1)})
        EXPECT_FALSE(xEmpty(filled)) << filled.toString();
}

TEST(Text, ReadsTheNumberThatATextBeginsWith)
{
    EXPECT_EQ(leadingNumber(" -1,absent"), -1);
    // Reading stops at the exponent, so the result is 7.5 and not 7500.
    EXPECT_EQ(leadingNumber("7.5e3"), 7.5);
    EXPECT_EQ(leadingNumber("x7"), std::nullopt);
}

} // namespace
} // namespace quillery
