/*
 * Checks the import of absences from a text file at three levels: absencesInLines picks the lines
 * that fit a subject, teacher and term, importAbsences stores them, and the form's Command3 does
 * both and reports the counts. The form tests put a file into the program folder, click, and
 * compare the summary with the stored records and totals. Failures are provoked in the database to
 * see that they are counted.
 */
#include "attendance/absence_import.h"
#include "attendance_test.h"
#include "platform/files.h"
#include "sample/text_files.h"

namespace quillery::test {

namespace {

TEST(AbsenceLines, AreTakenForEveryMonthOfTheTerm)
{
    // None of these may be taken: a date without leading zeros, no date, another code, no teacher,
    // a blank line. The loop adds one good line a month, and month 13 to be turned away.
    QStringList lines{"00101,c,t,1/7/2567", "00101,c,t,", "00101,cc,t,01/10/2567", "00101,c,,01/10/2567", ""};
    for (int month = 1; month <= 13; ++month)
        lines << QString("00101,c,t,01/%1/2567").arg(month, 2, 10, QChar('0'));

    // October belongs to both terms, and term 0 takes the whole year. The months come out in the
    // order of the lines.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "05 06 07 08 09 10"}, {"2", "01 02 03 04 10 11 12"}, {"0", "01 02 03 04 05 06 07 08 09 10 11 12"}};
    for (const auto& [term, months] : cases) {
        QStringList taken;
        for (const auto& record : attendance::absencesInLines(lines, {.code = "c", .teacher = "t", .term = term}))
            taken << record.absence.cdate.mid(3, 2);
        EXPECT_EQ(taken.join(' '), months) << term;
    }
}

class AbsenceImport : public AttendanceTest {
protected:
    QString line(const QString& id, const QString& rest) const { return id + ',' + session.QL_Code + ",101," + rest; }
    // Written in capitals although the form's message says Absent.Txt, so the name has to be found
    // whatever its case. A failed ASSERT here leaves this helper, not the calling test.
    void writeFile(const QStringList& lines)
    {
        ASSERT_TRUE(writeText(programFolder() + "/ABSENT.TXT", lines.join('\n')));
    }
    Message summary(int inserted, int failed) const
    {
        return said::importSummary.with(session.QL_Code, inserted, failed);
    }
};

TEST_F(AbsenceImport, StoresNewLinesOnceAndTheTotalsFollow)
{
    storeAbsence("00104", "03/06/2567", 2);
    storeAbsence("00101", "03/06/2567", 2, "2");
    inEntryForm([&](QDialog& form) {
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(said::noAbsenceFile.with(programFolder() + "/Absent.Txt")));

        // Four of the six lines are stored. The first meets the record already there for that
        // pupil, date and period, although that one is of term 2; the third repeats the second's
        // date and period, and its different time does not make it a new occasion. Both are
        // skipped without counting as failed.
        writeFile({line("00101", "03/06/2567,09:20,2,1"), line("00101", "10/06/2567,09:20,2,5,it's ,งาน,นัด,ไข้,สูง"),
                   line("00101", "10/06/2567,10:00,2,1"), line("00101", "10/06/2567,10:10,3"),
                   line("99999", "10/06/2567,09:20,2,1"), line("00093", "10/06/2567,09:20,2,1")});
        click(form, "Command3");
        EXPECT_EQ(gridColumn(form, 5)[0], "2");
        click(form, "Command3");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0), summary(0, 0)));
    // Unlike text typed into the form, the title keeps its apostrophe and trailing space. The
    // ninth field is dropped, missing ones stay empty, and each line counts as 1 hour.
    EXPECT_THAT(
        storedRecords("ID, xTerm, ctime, Period, time_type, Titles, Works, Appointment, AbsentCause, AbsentHours")
            .mid(2, 2),
        ElementsAre("00101|1|09:20|2|5|it's |งาน|นัด|ไข้|1", "00101|1|10:10|3||||||1"));
    EXPECT_THAT(storedHours(), ElementsAre("2", "null", "null", "2", "null", "null"));
}

TEST_F(AbsenceImport, CountsWhatDidNotReachTheFileAsFailed)
{
    writeFile({line("00101", "10/06/2567,09:20,2,1"), line("00102", "10/06/2567,09:20,2,1")});
    inEntryForm([&](QDialog& form) {
        failCommits();
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 2)));
        stopFailing();

        failInsertsInto("TimeCourse", "NEW.ID = '00101'");
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(said::importInsertFail.with(session.QL_Code, "00101", "101", 1), summary(1, 1)));
        EXPECT_THAT(storedRecords("ID"), ElementsAre("00102"));

        // With the whole table gone there is one box for the file, not one a line, and both lines
        // count as failed.
        dropTable("TimeCourse");
        click(form, "Command3");
        const auto boxes = dialogs.takeMessages();
        EXPECT_THAT(boxes, ElementsAre(testing::Field(&Message::title, "Fail ?"), summary(0, 2)));
    });
}

TEST_F(AbsenceImport, ALongFileShowsHowFarItIs)
{
    QStringList lines;
    for (int index = 0; index < 10000; ++index)
        lines << line(QString::number(10000 + index), "10/06/2567,09:20,2,1");
    int reached = 0;
    // The callback adds 1 only when the count is exactly the next number, so reaching 10000 proves
    // that no step was left out; a gap would stall it for good.
    const auto outcome = attendance::importAbsences(session.connection(), session.key(),
                                                    attendance::absencesInLines(lines, session.key()),
                                                    [&reached](int count) { reached += count == reached + 1; });
    EXPECT_EQ(reached, 10000);
    EXPECT_EQ(outcome.inserted, 10000);
    EXPECT_EQ(storedValue("SELECT COUNT(*) FROM TimeCourse").toInt(), 10000);
}

class SampleImport : public AttendanceTest {
protected:
    SampleImport() : AttendanceTest({.filled = true}) {}
};

TEST_F(SampleImport, TheSamplesFilesAreTaken)
{
    for (const auto& [name, lines] : sample::programTextFiles({}))
        ASSERT_TRUE(writeLines(programFolder() + '/' + name, lines));
    const int before = storedHours()[0].toInt();
    inEntryForm([&](QDialog& form) {
        click(form, "Command3");
        choose(form, "aPeriod", "3");
        // The start time comes from the sample's period file and the record from its absence file,
        // so the two must agree.
        EXPECT_EQ(textOf(form, "AbsentTime"), storedRecords("ctime").last());
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(said::importSummary.with(session.QL_Code, 5, 0)));
    EXPECT_EQ(storedHours()[0].toInt(), before + 1);
    EXPECT_EQ(storedRecords("AbsentCause").last(), "ปวดท้อง");
}

} // namespace

} // namespace quillery::test
