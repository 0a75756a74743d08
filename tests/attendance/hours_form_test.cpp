/*
 * Exercises the summary form, where full, attended and absent hours are recalculated, derived,
 * typed, filled in, saved and printed. Tests set the three columns in TRANSCRIPTS with storeHours,
 * work in the grid through inSummary and then compare the stored columns, since the grid reaches
 * the database only by CmdSave. The Remark column doubles as a list of absences and as the result
 * of each row's save.
 */
#include "attendance_test.h"
#include "platform/status_popup.h"

namespace quillery::test {

namespace {

// Column numbers while the grid shows hours, so Remark is 8. With a unit's marks shown, the remark
// sits one further, in 9.
enum Section { Tick, Id, Name, Full = 5, Attended, Absent, Remark };
const QString kAllHours = "SubjectHours, LectureHours, AbsentHours";

class Hours : public AttendanceTest {
protected:
    /// Stores "full, attended, absent" for the pupils from "00101" on.
    void storeHours(const QStringList& hours)
    {
        // Counts up from 101 and puts "00" in front, so the first entry goes to 00101. The three
        // values are pasted into the statement as they are, which lets a test write NULL.
        for (int number = 101; const QString& three : hours)
            change("UPDATE TRANSCRIPTS SET (" + kAllHours + ") = (" + three + ") WHERE ID = ?",
                   {"00" + QString::number(number++)});
    }

    Message summary(int saved, int failed) const
    {
        return task_messages::saveSummary.with(session.QL_Code, saved, failed);
    }
};

TEST_F(Hours, AreRecalculatedFromTheRecordsAndSavedInBothVariants)
{
    storeAbsence("00101", "22/06/2567", 2);
    storeAbsence("00101", "15/06/2567", 1);
    storeAbsence("00101", "15/12/2567", 1, "2");
    storeAbsence("00102", "15/06/2567", 9);
    storeAbsence("00103", "15/06/2567", 1);
    for (const char* name : {"ledra3_absentsum", "ledra_absentsum"}) {
        // Set again for each variant, as the previous round saved over them. Attended becomes full
        // less absent: 60 - 3 = 57 for 00101, whose record of term 2 is left out; 5 - 9 stops at
        // 0; an unknown full gives null; 00104 has no records and returns to 60 and 0. The last
        // two rows do not change and are not saved.
        storeHours({"60, 60, 0", "5, 5, 0", "NULL, 7, 0", "60, 50, 10", "60, 60, 0", "60, 60, 0"});
        inSummary(
            [&](QDialog& form) {
                click(form, "Command8");
                EXPECT_EQ(gridColumn(form, Remark)[0], "22/06/2567[2] 15/06/2567[1] ");
                click(form, "CopyShow");
                expectTidy(form, name);
                click(form, "CmdSave");
                EXPECT_THAT(gridColumn(form, Remark), ElementsAre("OK2", "OK2", "OK2", "OK2", "", ""));
            },
            name);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0)));
        EXPECT_THAT(storedHours(kAllHours).first(4), ElementsAre("60|57|3", "5|0|9", "null|null|1", "60|60|0"));
    }
}

TEST_F(Hours, AreDerivedFromEachOtherWithoutAMaximum)
{
    // Command7 derives absent as full less attended: 40, 0 instead of -10, empty where attended is
    // unknown, and 10. Command6, used after the revert, derives attended from the stored absent
    // hours instead: 0, 55, 55 and null.
    storeHours({"60, 20, 70", "60, 70, 5", "60, NULL, 5", "60, 50, NULL"});
    inSummary([&](QDialog& form) {
        click(form, "Command7");
        EXPECT_THAT(gridColumn(form, Absent).first(4), ElementsAre("40", "0", "", "10"));
        // Without a Yes the derived hours stay. All four rows differ from the file, which is the 4
        // in both questions.
        click(form, "CmdRevert");
        EXPECT_EQ(gridColumn(form, Absent)[0], "40");
        dialogs.answer(Answer::Yes);
        click(form, "CmdRevert");
        EXPECT_EQ(dialogs.takeMessages(), std::vector(2, said::confirmRevert.with(4)));
        click(form, "Command6");
        click(form, "CmdSave");
    });
    EXPECT_THAT(storedHours("LectureHours").first(4), ElementsAre("0", "55", "55", "null"));
}

TEST_F(Hours, TypedOnesAreCheckedAndEachSaveStartsFromTheFile)
{
    storeHours({"60, 60, 99", "60, 60, 0"});
    change("UPDATE SUBJECTS SET LectureHours = NULL");
    inSummary([&](QDialog& form) {
        EXPECT_THAT(gridHeaders(form, Full, Absent), ElementsAre("60", "0", "12"));
        click(form, "OCol2");
        type("0");
        click(form, "OCol3");
        // The leading Enter passes the first row, whose stored 99 stays although it exceeds the
        // maximum of 12; only the typed 13 is refused.
        type("\n13\n");
        EXPECT_EQ(statusText(), "กรอกจำนวนคาบในช่วง 0 ถึง 12");
        type("12");
        click(form, "CmdSave");

        clickCell(form, 1, Absent);
        type("0\n1");
        failCommits();
        click(form, "CmdSave");
        stopFailing();
        // The two rows from the failed commit are still waiting to be saved. With its row deleted,
        // 00103 now fails on its own while 00102 is stored.
        change("DELETE FROM TRANSCRIPTS WHERE ID = '00103'");
        click(form, "CmdSave");
        EXPECT_THAT(gridColumn(form, Remark).first(3), ElementsAre("", "OK2", "Fail2"));
    });
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre(summary(1, 0), summary(0, 2),
                            task_messages::secondWriteFail.with(session.QL_Code, "00103", nameOf("00103"), "", 1),
                            summary(1, 1)));
    EXPECT_THAT(storedHours(kAllHours).first(2), ElementsAre("60|60|99", "60|60|0"));
}

TEST_F(Hours, AreFilledByRoomWithinTheChosenColumnsMaximum)
{
    inSummary([&](QDialog& form) {
        click(form, "CopyShow");
        QWidget& panel = find(form, "CopyContainer");
        clickCell(form, 0, Tick);
        click(panel, "Command6");
        choose(panel, "sUnit", "เวลาเรียนเต็ม");
        // 60 is fine for the full hours, but once the absent hours are chosen the same number lies
        // above their maximum of 12 and is refused.
        typeInto(panel, "UnitMark", "60\t");
        choose(panel, "sUnit", "จำนวนคาบที่ขาด");
        click(panel, "Command3");
        EXPECT_EQ(statusText(), "กรอกคะแนนในช่วง 0 ถึง 12");
        typeInto(panel, "UnitMark", "12");
        click(panel, "Command3");
        click(form, "CmdSave");
        click(form, "CmdRevert");
        EXPECT_EQ(textOf(panel, "sUnit"), "จำนวนคาบที่ขาด");
    });
    EXPECT_THAT(storedHours(), ElementsAre("null", "null", "null", "12", "12", "12"));
}

TEST_F(Hours, UnreadableRecordsAreNeitherCountedNorPrintedAsNone)
{
    storeHours({"60, 55, 5"});
    dropTable("TimeCourse");
    inSummary([&](QDialog& form) {
        // The first unreadable pupil ends the recalculation with a single box, and the grid keeps
        // 5 instead of showing 0.
        click(form, "Command8");
        EXPECT_EQ(gridColumn(form, Absent)[0], "5");
        click(form, "CmdPrint1");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(said::totalFail.with(session.QL_Code, "00101", nameOf("00101"), 1),
                                                    task_messages::registerTableFail));
    EXPECT_THAT(printed.takeLayouts(), IsEmpty());
}

TEST_F(Hours, TheRegisterBringsNewMaxima)
{
    inSummary([&](QDialog& form) {
        // The maximum changes while the other form is open, so the header can show 20 only if it
        // is read again on return.
        dialogs.inForm("ledra3_curriculumn", [&](QDialog&) { change("UPDATE SUBJECTS SET AbsentHours = 20"); });
        click(form, "Command21");
        EXPECT_THAT(gridHeaders(form, Absent, Absent), ElementsAre("20"));
    });
}

TEST_F(Hours, AUnitsMarksInTheEarlierSummaryNeverBecomeHours)
{
    storeHours({"60, 55, 5"});
    change("UPDATE TRANSCRIPTS2 SET um04_1 = 1, um04_4 = 4");
    inSummary(
        [&](QDialog& form) {
            EXPECT_FALSE(find(form, "aUnit").isEnabled());
            click(form, "CmdSave");
            // Although the box is disabled, the test sets a choice in it; the grid must go on
            // showing hours.
            choose(form, "aUnit", "เวลาเรียนจริง");
            EXPECT_EQ(gridColumn(form, Full)[0], "60");

            dialogs.inForm("ledra_curriculumn");
            click(form, "Command21");
            EXPECT_THAT(entriesOf(form, "aUnit"), ElementsAre("หน่วยที่ 01", "หน่วยที่ 02", "หน่วยที่ 03", "หน่วยที่ 04"));
            choose(form, "aUnit", "หน่วยที่ 04");
            EXPECT_EQ(gridColumn(form, 8)[0], "4");
            EXPECT_FALSE(find(form, "CmdSave").isEnabled());
            click(form, "OCol1");
            type("-1\n");
            click(form, "OCol4");
            type("3");
            for (const char* button : {"OCol5", "lblSumX", "OColS", "CmdSUM"})
                click(form, button);
            expectTidy(form, "ledra_absentsum_unit");

            dialogs.takeMessages();
            QStringList remarks;
            // Reads the remarks while the box is still up, because the grid may be filled anew
            // once it closes.
            dialogs.whileShown = [&](const Message&) { remarks = gridColumn(form, 9); };
            click(form, "CmdSave");
            // The callback refers to the local remarks, so it must be gone before that list is.
            dialogs.whileShown = {};
            EXPECT_THAT(remarks.first(3), ElementsAre("Fail2", "Fail2", ""));
            EXPECT_EQ(dialogs.takeMessages().back(), summary(0, 2));

            dialogs.answer(Answer::Yes);
            click(form, "CmdRevert");
            EXPECT_EQ(gridColumn(form, Full)[0], "60");
            EXPECT_EQ(entriesOf(form, "aUnit"), attendance::kHoursEntries);
            EXPECT_TRUE(find(form, "CmdSave").isEnabled());
        },
        "ledra_absentsum");
    EXPECT_THAT(storedHours(kAllHours).first(2), ElementsAre("60|55|5", "null|null|null"));
}

class FilledHours : public AttendanceTest {
protected:
    FilledHours() : AttendanceTest({.pupils = 80, .roomSize = 40, .filled = true, .photos = true}) {}
};

TEST_F(FilledHours, ArePrintedAsStoredBesideTheRecords)
{
    change("DELETE FROM TimeCourse WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET LectureHours = 53, AbsentHours = 7 WHERE ID = '00101'");
    for (int day = 10; day < 26; ++day)
        storeAbsence("00101", QString::number(day) + "/06/2567", 1);
    inSummary([&](QDialog& form) {
        clickCell(form, 0, Name);
        EXPECT_TRUE(textOf(form, "StudentName").contains(nameOf("00101")));
        click(form, "Command8");
        // Sixteen records of 14 characters each, such as "10/06/2567[1] ", make 224; the grid cuts
        // them at 100 and the printed rows at 200.
        EXPECT_EQ(gridColumn(form, Remark)[0].size(), 100);
        expectTidy(form, "ledra3_absentsum_filled");

        for (const auto& [button, layout] :
             {std::pair{"CmdPrint1", "ledra_absent11"}, {"CmdPrint2", "ledra_absent12"}}) {
            click(form, button);
            PrintJob job = printed.takeOne();
            EXPECT_EQ(job.report.layout, layout);
            EXPECT_EQ(job.report.rows.size(), 80);
            EXPECT_EQ(job.report.rows[0].text("Remark").size(), 200);
            EXPECT_TRUE(job.report.variables["Header2"].toString().endsWith("จำนวน 1.5"));
            // The printout shows the stored 53 and 7 beside the 16 hours found in the records; the
            // recalculation in the grid was not saved and must not appear.
            EXPECT_TRUE(job.text.contains(nameOf("00101") + " | 60 | 53 | 7 | 16 | 10/06/2567[1]")) << job.pages[0];
            EXPECT_TRUE(job.text.contains("60 | 60 | 12"));
        }

        // With no pupil left at a status that is printed, a report still comes out, empty and
        // without a message box.
        change("UPDATE STUDENTS SET xStatus = '0'");
        click(form, "CmdPrint1");
        EXPECT_TRUE(printed.takeOne().report.rows.isEmpty());
    });
    EXPECT_THAT(dialogs.takeMessages(), IsEmpty());
}

} // namespace

} // namespace quillery::test
