/*
 * Drives the absence entry form as a user would, by clicking, ticking and typing, and compares
 * message boxes, status popup, grids and database with what is expected. Each test hands its steps
 * as a lambda to inEntryForm, which returns once the form is done, so checks inside the lambda see
 * the open form and those after it see what was stored. Boxes pile up until takeMessages or
 * takeTitles collects them, so such a check covers everything since the previous one.
 */
#include "attendance_test.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/status_popup.h"

#include <QDir>
#include <QTableView>
#include <QTest>

namespace quillery::test {

namespace {

enum Section { Tick, Id, Name, Total = 5 };

// Finds each row by the id shown in the grid, so the pupils must be listed first; for an id that
// is not listed, indexOf gives row -1.
void tick(QDialog& form, const QStringList& ids)
{
    for (const QString& id : ids)
        clickCell(form, static_cast<int>(gridColumn(form, Id).indexOf(id)), Tick);
}

// The date is typed as bare digits, 10062567 for 10/06/2567. The period is fixed at 2; periods is
// the number of hours missed.
void describeAbsence(QDialog& form, const QString& date, const QString& periods)
{
    typeInto(form, "cDate", date);
    choose(form, "aPeriod", "2");
    choose(form, "Time_Type", "มาสาย");
    typeInto(form, "AbsentHours", periods);
}

/// Of the first pupil; the newest is row 0.
void chooseRecord(QDialog& form, int row)
{
    // The pupils must be listed before a name can be clicked, and that click is what fills GridY
    // with the pupil's records.
    click(form, "BtnReadStudent");
    clickCell(form, 0, Name);
    clickCell(form, row, 2, "GridY");
}

class Absences : public AttendanceTest {
protected:
    Message summary(int written, int failed, int totals, int failedTotals) const
    {
        return said::saveSummary.with(session.QL_Code, written, failed, totals, failedTotals);
    }

    Message aboutRecord(const Message& message, const QString& date) const
    {
        return message.with("00101", session.QL_Code, date, "2");
    }
};

TEST_F(Absences, AreStoredForTheTickedPupilsAndOverwrittenOnTheSameOccasion)
{
    storeAbsence("00104", "03/06/2567", 5);
    storeAbsence("00101", "03/12/2567", 7, "2");
    // Gives 00102 a total with no record behind it; saving must leave it alone, so it is still 9
    // at the end.
    change("UPDATE TRANSCRIPTS SET AbsentHours = 9 WHERE ID = '00102'");
    inEntryForm([&](QDialog& form) {
        EXPECT_THAT(gridColumn(form, Id), IsEmpty());
        typeInto(form, "aRoom", "1");
        EXPECT_THAT(gridColumn(form, Id), ElementsAre("00101", "00102", "00103", "00092"));
        describeAbsence(form, "10062567", "2");
        typeInto(form, "AbsentCause", "it's\nlate  ");
        tick(form, {"00101", "00103"});
        click(form, "Command6");
        EXPECT_THAT(gridColumn(form, Total), ElementsAre("2", "9", "2", ""));
        click(form, "Command6");
    });
    EXPECT_THAT(storedHours(), ElementsAre("2", "9", "2", "null", "null", "null"));
    // The typed cause comes back cleaned: the apostrophe is a backtick, the line break is CR LF
    // and the trailing spaces are gone. The type chosen by its Thai text is stored as 4.
    EXPECT_EQ(storedRecords("ID, TeacCode, xTerm, xEDBE, cdate, ctime, Period, time_type, AbsentCause, xStatus").last(),
              "00103|101|1|2567|10/06/2567||2|4|it`s\r\nlate|1");
    EXPECT_TRUE((*readText(programFolder() + "/SaveTime2.Txt")).contains("'00103'"));

    // A folder of this name cannot be written as a file, yet the save that follows must still
    // store its record and totals.
    QDir(programFolder()).mkdir("SaveTime1.Txt");
    inEntryForm(
        [&](QDialog& form) {
            click(form, "BtnReadStudent");
            describeAbsence(form, "10062567", "3");
            tick(form, {"00101"});
            click(form, "Command6");
        },
        "ledra2_absent");
    // The last save writes one record but three totals, because totals are worked out for the
    // listed pupils who have records in the term, ticked or not: 3, 2 and 5 for 00101, 00103 and
    // 00104. The middle save finds the ticks cleared and does nothing.
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0, 2, 0), summary(0, 0, 0, 0), summary(1, 0, 3, 0)));
    // 00101 keeps number 3 while its hours go from 2 to 3: the same pupil, date and period is
    // overwritten, not added. mid(2) skips the records stored up front.
    EXPECT_THAT(storedRecords("nCounter, ID, AbsentHours").mid(2), ElementsAre("3|00101|3", "4|00103|2"));
    EXPECT_THAT(storedHours(), ElementsAre("3", "9", "2", "5", "null", "null"));
    EXPECT_EQ(storedHours("TimeStamps")[3].size(), 17);
}

TEST_F(Absences, TotalsFollowForTheListedRoomWhenAnotherWasRefused)
{
    inEntryForm([&](QDialog& form) {
        typeInto(form, "aRoom", "1");
        tick(form, {"00101"});
        // Without a date the form refuses to list room 2, so room 1 and its tick stay, and the
        // later save goes to 00101 although aRoom then reads 2.
        typeInto(form, "cDate", "");
        typeInto(form, "aRoom", "2");
        EXPECT_EQ(dialogs.takeMessages().back(), said::noDateOrPeriod);
        describeAbsence(form, "10062567", "2");
        click(form, "Command6");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(1, 0, 1, 0)));
    EXPECT_EQ(storedHours()[0], "2");
}

TEST_F(Absences, UnlikelyOrMissingEntriesAreRefused)
{
    // Fixes today's date, which the form fills in by itself; the year is shown in the Buddhist
    // era, 2024 + 543 = 2567.
    setClock(QDateTime({2024, 6, 10}, {9, 0}));
    inEntryForm([&](QDialog& form) {
        EXPECT_EQ(textOf(form, "cDate"), "10/06/2567");
        click(form, "BtnReadStudent");
        tick(form, {"00101"});
        click(form, "Command6");
        describeAbsence(form, "10062567", "0");
        click(form, "Command6");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(said::incompleteAbsence, said::incompleteAbsence));

        // Each case is a box, a refused value, the reason shown and the value typed afterwards. 31
        // April does not exist, and its empty replacement leaves the date missing for the checks
        // after the loop.
        const QString cases[][4] = {{"AbsentHours", "10", said::unlikelyPeriods, "9"},
                                    {"aRoom", "-1", said::unlikelyRoom, "0"},
                                    {"cDate", "31042567", "กรอกข้อมูล วัน/เดือน/ปี ไม่ถูกต้อง", ""}};
        for (const auto& [box, refused, why, accepted] : cases) {
            typeInto(form, box, refused);
            click(form, "Command6");
            EXPECT_EQ(statusText(), why);
            typeInto(form, box, accepted);
        }
        click(form, "Command6");
        click(form, "BtnReadStudent");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(said::incompleteAbsence, said::noDateOrPeriod));

        dialogs.inForm("frmcalendar2");
        click(form, "cmddate1");
        EXPECT_EQ(textOf(form, "cDate"), "10/06/2567");
    });
    setClock({});
    EXPECT_THAT(storedRecords(), IsEmpty());
}

TEST_F(Absences, ASaveReportsOnlyWhatIsInTheFile)
{
    inEntryForm([&](QDialog& form) {
        click(form, "BtnReadStudent");
        describeAbsence(form, "10062567", "1");
        tick(form, {"00101", "00102", "00103"});
        failCommits();
        click(form, "Command6");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 3, 0, 0)));
        stopFailing();

        failInsertsInto("TimeCourse", "NEW.ID = '00102'");
        failUpdatesOf("TRANSCRIPTS", "OLD.ID = '00103'");
        // The ticks survived the failed commit, so all three pupils are tried again. Only the
        // insert for 00102 fails, and 00103 keeps its record although its total fails: 2 written,
        // 1 failed, 1 total updated, 1 total failed.
        click(form, "Command6");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(said::insertFail.with(session.QL_Code, "00102", nameOf("00102"), 1),
                                said::totalFail.with(session.QL_Code, "00103", nameOf("00103"), 1),
                                summary(2, 1, 1, 1)));
        EXPECT_THAT(storedRecords("ID"), ElementsAre("00101", "00103"));

        // After a save that got through, the ticks are gone, even that of the failed 00102. The
        // dropped table already stops the look-up, so no total is attempted.
        tick(form, {"00101"});
        dropTable("TimeCourse");
        click(form, "Command6");
        EXPECT_THAT(
            dialogs.takeMessages(),
            ElementsAre(said::lookUpFail.with(session.QL_Code, "00101", nameOf("00101"), 1), summary(0, 1, 0, 0)));

        dropTable("STUDENTS");
        click(form, "BtnReadStudent");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(task_messages::registerTableFail));
        EXPECT_FALSE(form.isVisible());
    });
}

TEST_F(Absences, AnUpdateKeepsWhatWasLoadedAndTheTotalFollowsInAnyRoom)
{
    storeAbsence("00101", "03/06/2567", 1);
    // A row of the same pupil for another subject, with a lower Counter, so that a total sought by
    // ID alone could land here.
    change("INSERT INTO TRANSCRIPTS (Counter, ID, Code, TeacCode, AbsentHours) VALUES (1, '00101', 'x', '102', 44)");
    change("UPDATE TRANSCRIPTS SET AbsentHours = 1 WHERE Counter = 1101");
    inEntryForm([&](QDialog& form) {
        chooseRecord(form, 0);
        EXPECT_EQ(textOf(form, "PeriodOneStud"), "1 คาบ");
        EXPECT_EQ(textOf(form, "Time_Type_Lbl"), "ลาป่วย");
        typeInto(form, "aRoom", "2");
        typeInto(form, "AbsentHours", "3");
        failCommits();
        click(form, "CmdQUpDate");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("บันทึกล้มเหลว 1"));
        stopFailing();
        click(form, "CmdQUpDate");
        // Another date is another occasion, so the update adds a second record and leaves the
        // first: the total becomes 3 + 3 = 6. The time and title were not typed but come from the
        // loaded record.
        typeInto(form, "cDate", "04062567");
        click(form, "CmdQUpDate");
    });
    EXPECT_EQ(dialogs.takeMessages(), std::vector(2, said::updated.with(session.QL_Code)));
    EXPECT_THAT(storedRecords("cdate, ctime, Titles, AbsentHours"),
                ElementsAre("03/06/2567|9:20|a\r\nb|3", "04/06/2567|9:20|a\r\nb|3"));
    EXPECT_EQ(storedValue("SELECT AbsentHours FROM TRANSCRIPTS WHERE Counter = 1101").toInt(), 6);
}

TEST_F(Absences, TheRecordThatIsNamedIsTheOneDeleted)
{
    storeAbsence("00101", "03/06/2567", 1);
    storeAbsence("00101", "10/06/2567", 2);
    const auto numberOf = [this](const QString& date) {
        return storedValue("SELECT nCounter FROM TimeCourse WHERE cdate = ?", {date}).toString();
    };
    const QString first = numberOf("03/06/2567");
    const QString second = numberOf("10/06/2567");
    inEntryForm([&](QDialog& form) {
        const QWidget& cut = find(form, "CmdCut");
        EXPECT_EQ(cut.toolTip(), "ตัดคาบขาดทิ้ง");
        click(form, "CmdCut");
        chooseRecord(form, 0);
        // Moving by key must choose a record just as a click does. Row 1 is the 10/06 record here,
        // and the tooltip carries its number.
        press(Qt::Key_Down);
        EXPECT_EQ(cut.toolTip(), second);
        // The answer serves one question: the first click is cancelled, the second asks again and
        // deletes.
        dialogs.answer(Answer::Cancel);
        click(form, "CmdCut");
        click(form, "CmdCut");
        const Message question = aboutRecord(said::confirmDeletion, "10/06/2567");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(question, question, aboutRecord(said::deleted, "10/06/2567")));
        EXPECT_THAT(gridColumn(form, 2, "GridY"), ElementsAre("03/06/2567"));
        EXPECT_EQ(storedHours()[0], "1");
        EXPECT_FALSE(find(form, "CmdQUpDate").isVisible());
        EXPECT_EQ(cut.toolTip(), "");
        EXPECT_EQ(cut.accessibleName(), "ตัดคาบขาดทิ้ง");

        chooseRecord(form, 0);
        EXPECT_EQ(cut.toolTip(), first);
        // Choosing another pupil drops the chosen record, so the button then neither asks nor
        // deletes.
        clickCell(form, 1, Name);
        EXPECT_EQ(cut.toolTip(), "");
        click(form, "CmdCut");
        EXPECT_THAT(dialogs.takeMessages(), IsEmpty());

        chooseRecord(form, 0);
        failDeletesFrom("TimeCourse");
        click(form, "CmdCut");
        EXPECT_TRUE(dialogs.takeMessages().back().text.contains("ไม่สำเร็จ...\r\nDELETE"));
        stopFailing();
        chooseRecord(form, 0);
        click(form, "CmdCut");
    });
    EXPECT_THAT(storedRecords(), IsEmpty());
    EXPECT_EQ(storedHours()[0], "0");
}

TEST_F(Absences, AFailedReadIsShownAndNeverTakenForNone)
{
    storeAbsence("00101", "03/06/2567", 1);
    storeAbsence("00101", "10/06/2567", 2);
    change("UPDATE TRANSCRIPTS SET AbsentHours = 3");
    inEntryForm([&](QDialog& form) {
        chooseRecord(form, 0);
        // Renaming one column breaks the reads that need the hours, while a row can still be
        // deleted, which dropping the table would prevent.
        change("ALTER TABLE TimeCourse RENAME COLUMN AbsentHours TO Lost");
        clickCell(form, 1, 0, "GridY");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(task_messages::registerTableFail));
        EXPECT_FALSE(find(form, "CmdQUpDate").isVisible());

        // The deletion goes through, but the total cannot be worked out and the records cannot be
        // listed again. The stored total therefore stays 3 instead of falling to 0 as if there
        // were no records.
        click(form, "CmdCut");
        EXPECT_THAT(dialogs.takeTitles(),
                    ElementsAre("Confirm Task ...", "บันทึกล้มเหลว 1", "Success Task ...", "Register Table Fail"));
    });
    EXPECT_EQ(storedHours()[0], "3");
}

TEST_F(Absences, PeriodTimesAreKeptInTheirFileAndGiveTheStartTime)
{
    inEntryForm([&](QDialog& form) {
        find(form, "cDate").setFocus();
        type("\t");
        const QWidget* afterDate = QApplication::focusWidget();
        ASSERT_NE(afterDate, &find(form, "cDate"));
        typeInto(form, "cDate", "04062567");
        EXPECT_EQ(QApplication::focusWidget(), afterDate) << "a date typed full moves on by one box, as Tab does";

        click(form, "Command2");
        type("08300920"); // a period typed full hands the focus to the next one
        EXPECT_TRUE(find(form, "T2").hasFocus());
        type("09201010");
        expectTidy(form, "ledra3_absent_periods");
        click(find(form, "TimeContainer"), "CmdQUpDate");
        EXPECT_TRUE(find(form, "aPeriod").hasFocus());
        choose(form, "aPeriod", "2");
        EXPECT_EQ(textOf(form, "AbsentTime"), "09:20");
    });
    const QByteArray file = *readFile(programFolder() + "/TimePeriod.Txt");
    // Nine lines of 15 bytes: 2 for number and dot, 11 for the times, 2 for CR LF. A period
    // without times is padded with 11 blanks to keep that length.
    EXPECT_EQ(file.size(), 135);
    EXPECT_TRUE(file.startsWith("1.08:30-09:20\r\n2.09:20-10:10\r\n3.           \r\n"));

    inEntryForm(
        [&](QDialog& form) {
            choose(form, "aPeriod", "1");
            EXPECT_EQ(textOf(form, "AbsentTime"), "08:30");
            // Period 3 was left blank, so only the colon remains; saving the times untouched must
            // write the same bytes again.
            choose(form, "aPeriod", "3");
            EXPECT_EQ(textOf(form, "AbsentTime"), ":");
            click(form, "Command2");
            click(find(form, "TimeContainer"), "CmdQUpDate");
        },
        "ledra2_absent");
    EXPECT_EQ(*readFile(programFolder() + "/TimePeriod.Txt"), file);
}

TEST_F(Absences, TheFormClosesBehindTheSummaryAndOnItsLogo)
{
    inEntryForm([&](QDialog& form) {
        dialogs.inForm("ledra3_absentsum");
        click(form, "TimeSumCmd");
        EXPECT_FALSE(form.isVisible());
    });
    inEntryForm(
        [&](QDialog& form) {
            EXPECT_EQ(form.findChild<QWidget*>("TimeSumCmd"), nullptr);
            QTest::mouseDClick(&find(form, "LogoImage"), Qt::LeftButton);
            EXPECT_FALSE(form.isVisible());
        },
        "ledra2_absent");
}

class FilledAbsences : public AttendanceTest {
protected:
    FilledAbsences() : AttendanceTest({.pupils = 40, .roomSize = 20, .filled = true, .photos = true}) {}
};

TEST_F(FilledAbsences, BothVariantsShowAPupilsRecordsAndMarkAbsentAndTickedRows)
{
    for (const char* name : {"ledra3_absent", "ledra2_absent"}) {
        inEntryForm(
            [&](QDialog& form) {
                click(form, "BtnReadStudent");
                const auto colourOf = [&form](int row) {
                    return find<QTableView>(form, "GridX").model()->index(row, Name).data(Qt::BackgroundRole);
                };
                // The first pupil with a total of 0 must look different from row 2, pupil 00103,
                // who has records. Ticking that pupil has to give the same colour.
                const int present = static_cast<int>(gridColumn(form, Total).indexOf("0"));
                EXPECT_NE(colourOf(present), colourOf(2));
                clickCell(form, present, Tick);
                EXPECT_EQ(colourOf(present), colourOf(2));
                EXPECT_EQ(textOf(form, "StudentName"), ">>");

                clickCell(form, 2, Id);
                EXPECT_EQ(textOf(form, "ReadOneStud"), "00103");
                EXPECT_TRUE(textOf(form, "StudentName").startsWith(">> " + textOf(form, "NameOneStud")));
                EXPECT_EQ(gridColumn(form, 0, "GridY"), QStringList(4, "00103"));
                clickCell(form, 1, 0, "GridY");
                expectTidy(form, name);
            },
            name);
    }
}

} // namespace

} // namespace quillery::test
