/*
 * Checks the reports sent by the print buttons of the part-marks form. Print jobs are captured in
 * the shared printed object, from which a test takes the layout name, the heading variables, the
 * rows fed to the layout and the rendered text. One test runs each button over a full set of
 * pupils, one follows stored marks into printed sums and grades, and one breaks the tables step by
 * step to see which message stops a print.
 */
#include "marks/part_marks_test.h"

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PartPrints = PartMarksTest;

// The order counts: an index into this array also picks the layout, heading ending and row count
// in the cases of the full run.
const char* const kPrintButtons[] = {"CmdPrint1", "CmdPrint2", "Command4", "Command3", "Command5"};

/// A column of the feed for the pupils "00101" to "00103".
QStringList fed(const Report& report, const QString& column)
{
    QStringList texts;
    for (int row = 0; row < 3; ++row)
        texts << report.rows[row].text(column);
    return texts;
}

class FilledPartPrints : public PartMarksTest {
protected:
    FilledPartPrints() : PartMarksTest({.pupils = 40, .roomSize = 40, .filled = true}) {}
};

TEST_F(FilledPartPrints, EveryButtonRunsItsLayoutOverItsPupils)
{
    // Endings are compared exactly, so the double and trailing spaces are part of them. A row
    // count of 41 is one more than the fixture's 40 pupils and marks the layouts that reach beyond
    // the form's own list.
    const struct {
        QString form, entry;
        QStringList layouts, endings;
        QList<int> rowCounts;
    } cases[] = {
        {"ledra3_markunit",
         "หน่วยที่ 04",
         {"11", "12", "13", "21", "22"},
         QStringList(5, "หน่วยการเรียนที่ 04"),
         {41, 40, 40, 41, 40}},
        {"ledra2_markunite",
         "Unit 02",
         {"11e", "12e", "13e", "21e", "22e"},
         {"Unit NO.02", "Unit 02", "Unit 02", "Unit 02", "Unit 02"},
         {41, 40, 40, 41, 40}},
        {"ledra3_markmidtermfinal",
         "กลางภาค",
         {"11", "12", "13", "31", "32"},
         {"หน่วยคะแนน กลางภาค", "หน่วยคะแนน กลางภาค", "หน่วยคะแนน  กลางภาค", "หน่วยกิต  ", "หน่วยกิต  "},
         {41, 40, 40, 41, 41}},
    };
    for (const auto& c : cases) {
        inForm(c.form, [&](QDialog& form) {
            choose(form, "aUnit", c.entry);
            for (int index = 0; index < 5; ++index) {
                click(form, kPrintButtons[index]);
                const auto job = printed.takeOne();
                SCOPED_TRACE(job.report.layout.toStdString());
                EXPECT_EQ(job.report.layout, "orv_markunit" + c.layouts[index]);
                EXPECT_TRUE(job.report.variables["Header2"].toString().endsWith(c.endings[index]));
                EXPECT_EQ(job.report.rows.size(), c.rowCounts[index]);
                EXPECT_EQ(job.pageCount, 1);
                // The last pupil's name in the rendered text shows that the rows reached the page,
                // and in the English variant that the English name was used.
                EXPECT_TRUE(
                    job.text.contains(c.entry == "Unit 02" ? pupil("00140").englishLastName : pupil("00140").lastName));
                // The teacher cursor goes out with the report, so it must not carry the password
                // or birthday column.
                EXPECT_FALSE(job.report.cursors["bTc"].has("t_password") || job.report.cursors["bTc"].has("BIRTHDAY"));
            }
        });
    }
}

TEST_F(PartPrints, PrintStoredMarksAndSumThemByTheArithmeticRule)
{
    change("UPDATE SUBJECTS SET FinalMark = 25, TotalMark = 95");
    change("UPDATE SUBJECTS2 SET finalmark_1 = 30, finalmark_3 = NULL");
    change("UPDATE TRANSCRIPTS2 SET finalmark_1 = 20, finalmark_2 = 9 WHERE ID IN ('00101', '00102')");
    change("UPDATE TRANSCRIPTS2 SET finalmark_2 = -1 WHERE ID = '00102'");
    change("UPDATE TRANSCRIPTS SET UnitMark = 40, MidtermMark = 10, FinalMark = 3, TotalMark = 81 WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET UnitMark = 40, MidtermMark = -1, FinalMark = 3, TotalMark = -1 WHERE ID = '00102'");
    inForm("ledra3_markmidtermfinal", [&](QDialog& form) {
        choose(form, "aUnit", "ปลายภาค");
        click(form, "OCol1");
        // This 1 is never saved; the 20 printed for column 1 shows that reports read the tables
        // and not the grid.
        type("1");
        click(form, "CmdPrint2");
        const Report part = printed.takeOne().report;
        EXPECT_THAT(fed(part, "UMYY_1"), ElementsAre("20", "20", ""));
        EXPECT_THAT(fed(part, "UMYY"), ElementsAre("3", "3", ""));
        // The full marks are 30 + 20 = 50 for a part worth 25, so 20 + 9 gives 29 / 50 * 25 =
        // 14.5, printed as 15. Rounding halves to even would give 14. A -1 among the details makes
        // the result -1, and no marks give an empty text.
        EXPECT_THAT(fed(part, "UMQQ"), ElementsAre("15", "-1", ""));

        click(form, "Command3");
        const Report totals = printed.takeOne().report;
        // The printed total is added up from the stored parts, 40 + 10 + 3 = 53, and not taken
        // from the stored 81. The grade 4 below goes with the 81.
        EXPECT_THAT(fed(totals, "TotalMark"), ElementsAre("53", "-1", ""));
        EXPECT_THAT(fed(totals, "GradeQQ"), ElementsAre("4", "ร", ""));

        change("UPDATE SUBJECTS SET Types = '9'");
        click(form, "Command3");
        EXPECT_THAT(fed(printed.takeOne().report, "GradeQQ"), ElementsAre("ผ", "ร", ""));
    });
}

TEST_F(PartPrints, StopWithTheReasonAndCloseTheFormOnlyWhenTheirHeadingCannotBeRead)
{
    inForm("ledra3_markunit", [&](QDialog& form) {
        // No part has been chosen yet, so there is no title to print.
        click(form, "CmdPrint1");
        change("DELETE FROM TRANSCRIPTS");
        click(form, "Command3");
        dropTable("TRANSCRIPTS");
        click(form, "Command3");
        // TRANSCRIPTS is already gone, yet the message is about the teachers: Command5 reads its
        // heading before the pupils. The form has to survive each step up to the last, or the
        // later clicks would add no title.
        change("DELETE FROM TEACHERS");
        click(form, "Command5");
        dropTable("TEACHERS");
        click(form, "Command5");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Unit Title Fail", "No Record From Transcripts",
                                                  "Read Transcripts Fail", "No Record From Teachers", "Teachers Fail"));
    EXPECT_THAT(printed.takeLayouts(), IsEmpty());
}

} // namespace
} // namespace quillery::test
