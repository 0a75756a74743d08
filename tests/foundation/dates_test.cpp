/*
 * Checks how dates are written, read and checked in Buddhist years, such as 2550 for 2007, and how
 * time stamps are made from a fixed clock.
 */
#include "foundation/dates.h"

#include "platform/clock.h"
#include "support/printers.h"

namespace quillery {
namespace {

TEST(Dates, AreWrittenAndReadInTheBuddhistEra)
{
    EXPECT_EQ(CEToC({2007, 1, 5}), "05/01/2550");
    EXPECT_EQ(dateFromText("29/02/2551"), QDate(2008, 2, 29));
    EXPECT_FALSE(dateFromText(kBlankDate).isValid());
}

TEST(Dates, AreCheckedByPosition)
{
    // Blanks pass, and 2443, which is 1900, counts as a leap year. Single digits need a blank in
    // front to keep their position.
    for (const QString valid : {"", "  /  /    ", "/  /", "29/02/2551", "29/02/2443", "30/04/2550", " 1/ 1/2599"})
        EXPECT_TRUE(CheckDate(valid)) << valid;
    for (const QString invalid :
         {"29/02/2550", "31/04/2550", "01/13/2550", "00/01/2550", "01/01/2399", "01/01/2600", "1/1/2550", "05/  /    "})
        EXPECT_FALSE(CheckDate(invalid)) << invalid;
}

TEST(Dates, StampsNeverEndInThreeZeros)
{
    setClock(QDateTime({2024, 6, 3}, {14, 5, 9, 7}));
    EXPECT_EQ(This_Time_Stamps(), "20240603140509007");
    EXPECT_EQ(timeText(now().time()), "14:05:09");
    // Zero milliseconds are written as 999.
    setClock(QDateTime({2024, 6, 3}, {14, 5, 9}));
    EXPECT_EQ(This_Time_Stamps(), "20240603140509999");
    // The clock is shared, so it is released for later tests.
    setClock(std::nullopt);
}

} // namespace
} // namespace quillery
