/*
 * Tests the form that combines the unit, midterm and final parts into a total and a grade. The
 * fixture writes parts straight into TRANSCRIPTS, runs the form with a lambda that clicks and
 * types while it is open, and reads the columns back afterwards. Summing, rebuilding parts from
 * their details, grading and saving are separate steps, so many tests check what one button leaves
 * for the next. A -1 in a part carries through to the total and gives its own grade, while a
 * missing part leaves the total empty.
 */
#include "marks/totals_form.h"

#include "platform/status_popup.h"
#include "support/grids.h"
#include "support/record_test.h"

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Totals : public RecordTest {
protected:
    using RecordTest::RecordTest;

    // Grid sections of this form; the numbering starts at 5 because the pupil columns come first.
    enum Section { Unit = 5, Midterm, Final, Spare, Total, Grade, Remark };

    void inForm(std::function<void(QDialog&)> use, const QString& name = "ledra3_marktotal")
    {
        // The lambda has to be registered before run(), which does not return until the form is
        // done.
        dialogs.inForm(name, std::move(use));
        marks::TotalsForm(marks::totalsVariant(name), session, nullptr).run();
    }

    /// Stores "unit, midterm, final" for the pupils from "00101" on.
    void storeParts(const QStringList& parts)
    {
        for (int index = 0; index < parts.size(); ++index) {
            // The three values are spliced in as SQL text so that NULL can be written as a word.
            // The ID is built from one digit, which limits parts to nine pupils.
            change("UPDATE TRANSCRIPTS SET (UnitMark, MidtermMark, FinalMark) = (" + parts[index] + ") WHERE ID = ?",
                   {"0010" + QString::number(index + 1)});
        }
    }

    // Unlike an empty text, a null comes back as "null", so a test can tell a cleared grade from a
    // blank one.
    QStringList storedColumn(const QString& column) const
    {
        QStringList texts;
        for (const Row& row : stored("SELECT " + column + " FROM TRANSCRIPTS WHERE ID >= '00101' ORDER BY ID"))
            texts << (row.isNull(column) ? "null" : row.text(column));
        return texts;
    }

    Message summary(int saved, int failed) const
    {
        return task_messages::saveSummary.with(session.QL_Code, saved, failed);
    }
};

TEST_F(Totals, BothVariantsSumGradeAndSave)
{
    change("UPDATE SUBJECTS SET UnitMark = 40, MidtermMark = 20, FinalMark = 20");
    // The full marks add up to 80 and the total is out of 100: 46 gives 57.5 and so 58, 64 gives
    // 80, and 39 gives 48.75 and so 49. The second pupil's -1 wins over the missing final; the
    // third has a part missing and gets no total.
    storeParts({"26, 10, 10", "40, -1, NULL", "30, NULL, 10", "40, 20, 4", "19, 10, 10"});
    for (const char* name : {"ledra3_marktotal", "ledra2_marktotal"}) {
        // Clears what the first variant saved, so that the second has the same four rows to write.
        change("UPDATE TRANSCRIPTS SET TotalMark = NULL, Grade = NULL");
        inForm(
            [&](QDialog& form) {
                EXPECT_THAT(gridHeaders(form, Unit, Grade), ElementsAre("40", "20", "20", "", "100", "G?"));
                click(form, "CmdSUM");
                expectTidy(form, name);
                click(form, "CmdSave");
            },
            name);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0)));
        EXPECT_THAT(storedColumn("TotalMark"), ElementsAre("58", "-1", "null", "80", "49", "null"));
        EXPECT_THAT(storedColumn("Grade"), ElementsAre("1.5", "ร", "null", "4", "0", "null"));
    }
}

TEST_F(Totals, RebuildsEachPartFromItsStoredDetail)
{
    // Unit 1 gives 7.5 and unit 4 gives 7.5, each rounded to 8; unit 5 has no full mark.
    change("UPDATE TRANSCRIPTS SET UM01 = 1, UM03 = 9, UM05 = -1");
    change(
        "UPDATE TRANSCRIPTS2 SET um01_1 = 10, um01_2 = 5, um02_1 = 5, um02_2 = 4, um02_3 = 3, um04_1 = 2, um04_2 = 2,"
        " um04_3 = 2, um04_4 = 2, um04_5 = 2, midtermmark_1 = 7, midtermmark_2 = 8, finalmark_1 = 30, finalmark_2 = 15");
    // One -1 among the details is enough to turn the whole unit part into -1, and one missing
    // detail leaves the midterm empty.
    change("UPDATE TRANSCRIPTS2 SET um02_5 = -1, midtermmark_2 = NULL WHERE ID = '00102'");
    inForm([](QDialog& form) {
        for (const char* button : {"CmdUnit", "CmdMidterm", "CmdFinal"})
            click(form, button);
        // 8 + 12 + 9 + 8 = 37. Unit 1 counts with its details and not its stored 1, unit 3 with
        // its stored 9, and the -1 of unit 5 is passed over.
        EXPECT_THAT(gridColumn(form, Unit).first(2), ElementsAre("37", "-1"));
        EXPECT_THAT(gridColumn(form, Midterm).first(2), ElementsAre("15", ""));
        // The details add up to 45 but show as 23, so they are scaled to the part's full mark and
        // not simply added.
        EXPECT_EQ(gridColumn(form, Final)[0], "23");
        // Rebuilding the parts does not touch the total, and the total does not touch the grade;
        // each waits for its own button.
        EXPECT_EQ(gridColumn(form, Total)[0], "");
        click(form, "CmdTotal");
        EXPECT_EQ(gridColumn(form, Grade)[0], "");
        click(form, "CmdGrade");
        click(form, "CmdSave");
    });
    // 37 + 15 + 23 = 75 earns 3.5. The second pupil's -1 decides the grade even though the midterm
    // is empty.
    EXPECT_THAT(storedColumn("Grade").first(2), ElementsAre("3.5", "ร"));
    EXPECT_EQ(storedColumn("UM01")[0], "1");
}

TEST_F(Totals, MarksEnteredDirectlySurviveTheRebuildButtons)
{
    storeParts({"41, 12, 22"});
    change("UPDATE TRANSCRIPTS SET TotalMark = 75");
    // With no full mark in any unit or detail there is nothing to rebuild from, so the three
    // buttons must keep the marks typed into the parts.
    change("UPDATE SUBJECTS SET UM01 = 0, UM02 = 0, UM03 = 0, UM04 = NULL");
    change("UPDATE SUBJECTS2 SET midtermmark_1 = 0, midtermmark_2 = 0, finalmark_1 = 0, finalmark_2 = NULL");
    inForm([&](QDialog& form) {
        for (const char* button : {"CmdUnit", "CmdMidterm", "CmdFinal", "CmdSave"})
            click(form, button);
        dialogs.inForm("ledra3_curriculumn",
                       [&](QDialog&) { change("UPDATE SUBJECTS SET UnitMark = 0, MidtermMark = 0, FinalMark = 0"); });
        // All full marks are 0 by now, so a new total would mean dividing by zero; the stored 75
        // has to stand. CmdSUM comes after the save because it also fills in the grade.
        for (const char* button : {"Command21", "CmdTotal", "CmdSave", "CmdSUM"})
            click(form, button);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 0), summary(0, 0)));
        EXPECT_EQ(gridColumn(form, Total)[0], "75");
        EXPECT_EQ(gridColumn(form, Grade)[0], "3.5");
    });
}

TEST_F(Totals, AStoredTotalIsShownGradedAndPrintedAsItStands)
{
    change("UPDATE TRANSCRIPTS SET TotalMark = 49.5, Grade = '1' WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET TotalMark = 50.5, Grade = '0' WHERE ID = '00102'");
    inForm([&](QDialog& form) {
        EXPECT_THAT(gridColumn(form, Total).first(2), ElementsAre("49.5", "50.5"));
        click(form, "CmdGrade");
        // 49.5 falls between two grades and gets none, so its old 1 is cleared; rounding to 50
        // would have hidden that. 50.5 earns 1.
        EXPECT_THAT(gridColumn(form, Grade).first(2), ElementsAre("", "1"));
        click(form, "CmdSave");
        click(form, "CmdPrint1");
        EXPECT_EQ(printed.takeOne().report.rows[0].text("GradeQQ"), "");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0)));
    EXPECT_THAT(storedColumn("TotalMark").first(2), ElementsAre("49.5", "50.5"));
    EXPECT_THAT(storedColumn("Grade").first(2), ElementsAre("null", "1"));
}

TEST_F(Totals, AGradeIsTypedOnlyOnRequestAndOnlyFromTheTable)
{
    change("UPDATE TRANSCRIPTS SET Grade = '2'");
    inForm([](QDialog& form) {
        click(form, "lblSumX");
        click(form, "OColS");
        type("5\n");
        EXPECT_TRUE(statusText().startsWith("กรอกเกรดในช่วง [0][1][1.5]"));
        // มส replaces the refused 5, a single space clears the second grade to null, and the 2.5
        // without an Enter is taken in by the click on CmdSave.
        type("มส\n \n2.5");
        click(form, "CmdSave");
    });
    EXPECT_THAT(storedColumn("Grade"), ElementsAre("มส", "null", "2.5", "2", "2", "2"));
}

TEST_F(Totals, EachSaveStartsFromWhatTheLastOneLeftInTheFile)
{
    storeParts({"40, 10, 10", "40, 10, 10"});
    inForm([&](QDialog& form) {
        click(form, "OCol1");
        type("45\n45");
        failUpdatesOf("TRANSCRIPTS", "OLD.ID = '00102'");
        click(form, "CmdSave");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("[1] บันทึกล้มเหลว 1", "Check It ?"));
        // The saved row has lost its remark, while the failed one keeps both its remark and its
        // unsaved 45.
        EXPECT_THAT(gridColumn(form, Remark).first(2), ElementsAre("", "Fail1"));
        stopFailing();

        clickCell(form, 0, Unit);
        // 40 is what the form read on opening, but the file now holds 45. Compared with the
        // opening value this would look unchanged and the 45 would stay.
        type("40");
        failCommits();
        click(form, "CmdSave");
        stopFailing();
        // Both rows must still count as changed after the failed commit. The revert that follows
        // asks nothing, as the two summaries are the only messages.
        click(form, "CmdSave");
        click(form, "CmdRevert");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 2), summary(2, 0)));
    });
    EXPECT_THAT(storedColumn("UnitMark").first(2), ElementsAre("40", "45"));
}

TEST_F(Totals, FillsAColumnWithinItsFullMark)
{
    inForm([](QDialog& form) {
        click(form, "CopyShow");
        QWidget& panel = find(form, "CopyContainer");
        click(panel, "Command1");
        choose(panel, "sUnit", "คะแนนรวม");
        typeInto(panel, "UnitMark", "70\t");
        // 70 was typed for the total column. The midterm is worth only 20, so the first fill must
        // enter nothing.
        choose(panel, "sUnit", "กลางภาค");
        EXPECT_EQ(find(panel, "lblMark").toolTip(), "20");
        click(panel, "Command3");
        EXPECT_EQ(gridColumn(form, Midterm).join(""), "");
        typeInto(panel, "UnitMark", "20");
        click(panel, "Command3");
        click(form, "CmdSave");
    });
    EXPECT_EQ(storedColumn("MidtermMark"), QStringList(6, "20"));
}

class ActivityTotals : public Totals {
protected:
    ActivityTotals() : Totals({.activity = true}) {}
};

TEST_F(ActivityTotals, ArePassedOrNotByDefaultBandsFromTheFirstOpening)
{
    // With both bands at zero, opening the form has to store usable ones; the last check finds the
    // upper limit 49 in the table.
    change("UPDATE tabgrade SET mLower = 0, mUpper = 0 WHERE Grade IN ('ผ', 'มผ')");
    // Totals of 0, 50 and 49: the last two sit on either side of the pass limit.
    storeParts({"0, 0, 0", "20, 20, 10", "19, 20, 10"});
    inForm([&](QDialog& form) {
        click(form, "CmdTotal");
        click(form, "CmdGrade");
        click(form, "CmdSave");
        click(form, "CmdPrint1");
        EXPECT_EQ(printed.takeOne().report.rows[1].text("GradeQQ"), "ผ");
    });
    EXPECT_THAT(storedColumn("Grade").first(3), ElementsAre("มผ", "ผ", "มผ"));
    EXPECT_EQ(storedValue("SELECT mUpper FROM tabgrade WHERE Grade = 'มผ'").toInt(), 49);
}

class FilledTotals : public Totals {
protected:
    FilledTotals() : Totals({.pupils = 44, .roomSize = 44, .filled = true}) {}
};

TEST_F(FilledTotals, ArePrintedForEveryTeachersPupils)
{
    // One part is -1, so the first row must print -1 as its total in each layout, under
    // TotalMarkQQ in the first two and TotalMark in the others.
    storeParts({"40, -1, 30"});
    inForm([&](QDialog& form) {
        for (const char* button : {"CmdPrint1", "CmdPrint2", "Command3", "Command5"})
            click(form, button);
    });
    const auto jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 4u);
    const char* layouts[] = {"orv_markunit41", "orv_markunit42", "orv_markunit31", "orv_markunit32"};
    for (size_t index = 0; index < jobs.size(); ++index) {
        const Report& report = jobs[index].report;
        EXPECT_EQ(report.layout, layouts[index]);
        // One row more than the fixture's 44 pupils, so the reports go beyond the form's own list.
        EXPECT_EQ(report.rows.size(), 45);
        EXPECT_EQ(jobs[index].pageCount, 1);
        EXPECT_EQ(report.rows[0].integer(index < 2 ? "TotalMarkQQ" : "TotalMark"), -1);
        // Only the second report, from CmdPrint2, names teacher 101 in Report_From.
        EXPECT_EQ(report.variables["Report_From"].toString().startsWith("ครูผู้สอน 101  "), index == 1);
    }
    EXPECT_THAT(dialogs.takeMessages(), IsEmpty());
}

} // namespace
} // namespace quillery::test
