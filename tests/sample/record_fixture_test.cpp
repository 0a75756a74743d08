/*
 * Tests the test support itself: the switches that make updates or commits fail on purpose, and
 * the contents of a filled sample record. The failure tests first write a mark and then count the
 * marks really stored, so a failure that is reported but still saves something would show.
 */
#include "support/record_test.h"

namespace quillery::test {
namespace {

const QString kSetMark = "UPDATE TRANSCRIPTS SET UM01 = 7 WHERE ID = ?";
// COUNT of a column passes over nulls, and UM01 starts out null in the unfilled record, so this is
// the number of marks the test has written.
const QString kMarkCount = "SELECT COUNT(UM01) FROM TRANSCRIPTS";

// Every form's failure tests lean on these, so they must fail exactly where they say.
TEST_F(RecordTest, FailsOnlyTheChosenRows)
{
    // The condition is tested against the row as it was before the update.
    failUpdatesOf("TRANSCRIPTS", "OLD.ID = '00102'");
    EXPECT_TRUE(session.connection().update(kSetMark, {"00101"}));
    EXPECT_FALSE(session.connection().update(kSetMark, {"00102"}));
    EXPECT_EQ(storedValue(kMarkCount), 1);
}

TEST_F(RecordTest, FailsCommitsUntilToldToStop)
{
    // The transaction ends with each call, so the second save starts afresh; after a refused
    // commit the mark must be gone, although its update succeeded.
    const auto save = [&] {
        Transaction transaction(session.connection());
        EXPECT_TRUE(session.connection().update(kSetMark, {"00101"}));
        return transaction.commit();
    };
    failCommits();
    EXPECT_FALSE(save());
    EXPECT_EQ(storedValue(kMarkCount), 0);

    stopFailing();
    EXPECT_TRUE(save());
    EXPECT_EQ(storedValue(kMarkCount), 1);
}

class FilledRecordTest : public RecordTest {
protected:
    FilledRecordTest() : RecordTest({.filled = true, .photos = true}) {}
};

TEST_F(FilledRecordTest, ListsThisTeachersPupilsWithTheirNamesEnciphered)
{
    Table pupils = stored("SELECT s.ID, s.FIRSTNAME, s.StudImage, t.Grade FROM STUDENTS s, TRANSCRIPTS t "
                          "WHERE s.ID = t.ID AND t.TeacCode = '101' AND s.xStatus = '1' AND s.Studstatus = '1' "
                          "ORDER BY s.ROOM, s.ORDINAL");
    ASSERT_EQ(pupils.size(), 6);
    EXPECT_NE(pupils[0].text("FIRSTNAME"), pupil("00101").firstName);
    // Deciphers the table in place, so the same cell is compared before and after.
    session.cipher.DecryptTables(pupils);
    EXPECT_EQ(pupils[0].text("FIRSTNAME"), pupil("00101").firstName);
    EXPECT_FALSE(QImage::fromData(pupils[0].value("StudImage").toByteArray()).isNull());
    EXPECT_TRUE(pupils[1].isNull("StudImage"));
    EXPECT_EQ(pupils[2].text("Grade"), "ร");
}

} // namespace
} // namespace quillery::test
