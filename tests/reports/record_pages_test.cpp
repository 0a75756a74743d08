/*
 * Checks the contents of the pages that the report form prints for a room. Most tests write marks
 * straight into the database, print a page with printPage and compare its columns, variables or
 * text with figures worked out by hand. Since printPage opens a new form at each call, a test can
 * change the record between two prints and see the effect. FullRoom instead prints the whole set
 * for a room of 45 and checks that each page fits one sheet on both papers. In the marks, -1
 * stands for an absence and null for a mark not entered.
 */
#include "foundation/parts.h"
#include "foundation/text.h"
#include "platform/files.h"
#include "reports/report_form_test.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RecordPages = ReportFormTest;

class FullRoom : public ReportFormTest {
protected:
    FullRoom() : ReportFormTest({.pupils = 45, .roomSize = 45, .filled = true}) {}

    void expectEveryPageToFitBothPapers()
    {
        // The advisors' names are long on purpose, and the file is written before the form opens.
        ASSERT_TRUE(
            writeLines(pathIn(recordFolder(), {"advisors.txt"}), {"101 นางสาวพิมพ์ชนก  ศรีสวัสดิ์วงศ์ และนายธีรพงษ์  ใจซื่อ"}));
        inForm([&](QDialog& form) {
            tickRoom(form, 1);
            // These two pages are not ticked to begin with, so a click adds them to the 15 usual
            // ones.
            click(form, "PagePre_PostTest");
            click(form, "PageT");
            for (const auto& [option, paper] :
                 {std::pair{"OptionPaper1", QPageSize::A4}, {"OptionPaper2", QPageSize::Legal}}) {
                click(form, option);
                click(form, "CmdPrint1");
                click(form, "Command3");
                const std::vector<PrintJob> jobs = printed.takeAll();
                // CmdPrint1 gives 15 usual pages and the two added ones, and Command3 gives the
                // list of failing pupils, which makes 18.
                EXPECT_EQ(jobs.size(), 18U);
                for (const PrintJob& job : jobs) {
                    SCOPED_TRACE(job.report.layout.toStdString());
                    EXPECT_EQ(job.pageCount, 1);
                    EXPECT_EQ(job.paper.pageSize().id(), paper);
                    // A page with a row for each pupil must reach the last one, 00145. Pages with
                    // another number of rows are let through, as they do not list the room.
                    EXPECT_TRUE(job.report.rows.size() != 45 || job.text.contains(pupil("00145").lastName));
                }
            }
        });
    }
};

TEST_F(FullRoom, FitsOneSheetOnEveryPage)
{
    expectEveryPageToFitBothPapers();
}

TEST_F(FullRoom, AlsoFitsWithEverySubPartInUseAndLongNames)
{
    for (const QString part :
         {"UM01", "UM02", "UM03", "UM04", "UnitMark", "MidtermMark", "FinalMark", "PreTest", "PostTest"}) {
        for (const QString& subPart : subPartColumns(part)) {
            change("UPDATE SUBJECTS2 SET " + subPart + " = 100");
            // The marks run from 100 down to 44 in steps of 7: a Counter of 13 leaves 4, and 100 -
            // 28 is 72.
            change("UPDATE TRANSCRIPTS2 SET " + subPart + " = 100 - Counter % 9 * 7");
        }
    }
    change(
        "UPDATE SUBJECTS SET UN02 = 'สมการเชิงเส้นตัวแปรเดียวและการนำไปใช้แก้ปัญหาในชีวิตจริง', QS3 = 0, LS2 = 0, QualityStatus = '0',"
        " Titles = 'คณิตศาสตร์เพิ่มเติมเพื่อการออกแบบและเทคโนโลยี 1'");
    change("UPDATE STUDENTS SET PREFIX = 'เด็กหญิงหม่อมราชวงศ์พิมพ์ญาดา' WHERE ID = '00130'");
    expectEveryPageToFitBothPapers();
}

TEST_F(RecordPages, AUnitsMarkFollowsFromItsSubPartsAndAnAbsenceIsNoMark)
{
    // The pupils stand for three cases: 7 and 8 give 8, an absence in one sub-part makes the whole
    // unit -1 in spite of the 6, and a missing second mark leaves N1 blank.
    setPupils("TRANSCRIPTS2", {"um01_1 = 7, um01_2 = 8", "um01_1 = -1, um01_2 = 6", "um01_1 = 7"});
    setPupils("TRANSCRIPTS", {"UM01 = 8, UM03 = -1", "UM01 = -1, UM03 = 9", "UM01 = 4"});
    const PrintJob job = printPage("PageUnit14");
    EXPECT_THAT(column(job, "N1"), ElementsAre("8", "-1", ""));
    EXPECT_THAT(column(job, "N3"), ElementsAre("-1", "9", ""));
    EXPECT_TRUE(job.text.contains(pupil("00102").lastName + " | ขส | 6 | ขส | ขส | 9\n")) << job.text;
    // A stored mark that the sub-parts do not give is still on the page.
    EXPECT_TRUE(job.text.contains(pupil("00103").lastName + " | 7 | 4\n"));

    change("UPDATE SUBJECTS SET UM18 = 5");
    change("UPDATE TRANSCRIPTS SET UM18 = 4");
    // Without a row in TRANSCRIPTS2 the pupil drops off the page, so two marks are left of three.
    // They are in N2 because unit 18 is the second of the units 17 to 20.
    change("DELETE FROM TRANSCRIPTS2 WHERE ID = '00102'");
    const PrintJob last = printPage("PageUnit1720");
    EXPECT_EQ(last.report.variables["unit2"], "หน่วยการเรียนที่ 18");
    EXPECT_THAT(column(last, "N2"), ElementsAre("4", "4"));
}

TEST_F(RecordPages, EachOfTwentyUnitsPrintsItsOwnFiveSubParts)
{
    // No two marks are alike, and a unit's mark is their mean.
    const auto markOf = [](int unit, int subPart) { return QString::number(5 * unit + subPart - 5); };
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const QString part = unitColumns()[unit - 1];
        QStringList marks;
        for (const QString& subPart : subPartColumns(part))
            marks << subPart + " = " + markOf(unit, static_cast<int>(marks.size()) + 1);
        change("UPDATE SUBJECTS SET " + part + " = 100");
        // The join puts " = 100" after each name but the last, which gets it from the end of the
        // line.
        change("UPDATE SUBJECTS2 SET " + subPartColumns(part).join(" = 100, ") + " = 100");
        setPupils("TRANSCRIPTS2", {marks.join(", ")});
        setPupils("TRANSCRIPTS", {part + " = " + markOf(unit, 3)});
    }
    for (int first = 1; first <= kUnitCount; first += 4) {
        QStringList row{pupil("00101").lastName};
        for (int unit = first; unit < first + 4; ++unit) {
            // The closing 3 is the unit's own mark, printed after its five sub-parts and equal to
            // the third of them.
            for (const int subPart : {1, 2, 3, 4, 5, 3})
                row << markOf(unit, subPart);
        }
        // The name is made of the first and last unit without a separator: PageUnit14, PageUnit58
        // and so on to PageUnit1720.
        const PrintJob job = printPage(QString("PageUnit%1%2").arg(first).arg(first + 3));
        EXPECT_TRUE(job.text.contains(row.join(" | ") + '\n')) << job.text;
    }
    // 1,010 of 2,000 on 50.
    EXPECT_EQ(column(printPage("PageFinal"), "N1").first(), "25");
}

TEST_F(RecordPages, TheTotalsPageRescalesExactlyAndKeepsTheStoredMarksBesideTheGrade)
{
    change("UPDATE SUBJECTS SET UnitMark = 40, MidtermMark = 20, FinalMark = 20");
    // The stored total of 61 is not the sum of 20, 14 and 12. That shows that the page copies it
    // instead of adding up.
    change("UPDATE TRANSCRIPTS SET UM01 = 10, UM02 = 10, UM03 = 10, UM04 = 10, UnitMark = 20, MidtermMark = 14,"
           " FinalMark = 12, TotalMark = 61, Grade = '2'");
    // Unit 5 is not in use, so its -1 does not disturb the first pupil. The absence in unit 2
    // makes both N1 and the total -1, and the missing UM04 leaves them blank.
    setPupils("TRANSCRIPTS", {"UM05 = -1", "UM02 = -1, FinalMark = -1", "UM04 = NULL, UnitMark = NULL"});
    setPupils("TRANSCRIPTS2",
              {"midtermmark_1 = 5, midtermmark_2 = 6, finalmark_1 = 30, finalmark_2 = 15, unitmark_1 = 3"});
    const PrintJob job = printPage("PageFinal");
    EXPECT_THAT(column(job, "N1"), ElementsAre("32", "-1", ""));
    EXPECT_THAT(column(job, "TotalMarkX"), ElementsAre("58", "-1", ""));
    // The first total is worked out from the rescaled marks, 32 + 11 + 15 = 58. The stored marks
    // 20, 14, 12 and 61 follow, next to the grade.
    EXPECT_TRUE(job.text.contains(" | 32 | 5 | 6 | 11 | 30 | 15 | 15 | 58 | 20 | 14 | 12 | 61 | 2\n")) << job.text;

    // With no unit carrying marks, N1 falls back on the stored UnitMark, which is null for the
    // third pupil.
    change("UPDATE SUBJECTS SET UM01 = 0, UM02 = 0, UM03 = 0, UM04 = 0");
    EXPECT_THAT(column(printPage("PageFinal"), "N1"), ElementsAre("20", "20", ""));
    // Once unitmark_1 has a full mark it takes the place of the stored UnitMark: 3 of 4 on 40 is
    // 30. The other two pupils have no such mark and become blank.
    change("UPDATE SUBJECTS2 SET unitmark_1 = 4");
    EXPECT_THAT(column(printPage("PageFinal"), "N1"), ElementsAre("30", "", ""));
}

TEST_F(RecordPages, AttendanceListsEveryAbsenceInTheOrderOfEntry)
{
    const auto absent = [&](const QString& id, const QString& date, const QVariant& kind, int periods,
                            const QString& teacher = "101") {
        change(
            "INSERT INTO TimeCourse (ID, Code, TeacCode, xLevel, xYearth, xTerm, xEDBE, cdate, time_type, AbsentHours)"
            " VALUES (?, 'ค21101', ?, '3', '1', '1', '2567', ?, ?, ?)",
            {id, teacher, date, kind, periods});
    };
    absent("00101", "05/07/2567", "3", 2);
    // The empty QVariant stores a null kind, which the page prints as x.
    absent("00101", "01/06/2567", {}, 1);
    // This absence belongs to another teacher, so the pupil's hours are 2 + 1 = 3 and not 4.
    absent("00101", "02/06/2567", "1", 1, "102");
    // Thirty entries do not fit one column: Time1 takes the first six days and Time2 goes on with
    // the seventh. The count at the end shows that none is lost.
    for (int day = 1; day <= 30; ++day)
        absent("00102", ZStr(day, 2) + "/08/2567", "6", 1);

    const PrintJob job = printPage("PageCheck5");
    EXPECT_THAT(column(job, "NewAbsentHours"), ElementsAre("3", "30", "0"));
    EXPECT_EQ(job.report.rows[0].text("Time1"), "05/07/67[ล2] 01/06/67[x1] ");
    EXPECT_TRUE(job.report.rows[1].text("Time2").startsWith("07/08/67[ข1] "));
    EXPECT_EQ(job.text.count("/08/67[ข1]"), 30);
}

TEST_F(RecordPages, TheCoverCountsEachCodeExactly)
{
    // Each of the three grades must be counted once, including the code with a blank behind it and
    // the grade that is just a blank. Two of three pupils with a quality rating of 3 make 66.7 per
    // cent.
    setPupils("TRANSCRIPTS",
              {"Grade = '1.5', QGrade = '3', LGrade = '0'", "Grade = 'มส ', QGrade = '3'", "Grade = ' '"});
    const PrintJob job = printPage("PageCheck1");
    EXPECT_TRUE(job.text.contains("จำนวน (คน) | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 1\n")) << job.text;
    EXPECT_TRUE(job.text.contains("จำนวน (คน) | 2 | 0 | 0 | 0 | 1 | จำนวน (คน) | 0 | 0 | 0 | 1 | 2\n"));
    EXPECT_TRUE(job.text.contains("ร้อยละ | 66.7 | 0.0"));
}

TEST_F(RecordPages, TheCoverNamesThoseWhoSignIt)
{
    change("UPDATE SchoolInformation SET sch_director = 'นายหนึ่ง', sch_register = 'นางสอง'");
    const PrintJob job = printPage("PageCheck1");
    for (const QString& name : QStringList{session.QL_TeacName, "นายหนึ่ง", "นางสอง"})
        EXPECT_TRUE(job.text.contains("( " + name + " )")) << name;
}

TEST_F(RecordPages, ARecordOfNullsPrintsBlanksAndNoZeros)
{
    // These columns identify and link the records, so they keep their values. The pattern is
    // anchored, and a name that merely contains one of them is still set to null.
    const QRegularExpression kept(
        "^(ID|Code|TeacCode|Sch_ID|ROOM|Studstatus|Counter2?|x(Level|Yearth|Term|EDBE|Status))$",
        QRegularExpression::CaseInsensitiveOption);
    for (const QString table : {"SUBJECTS", "SUBJECTS2", "STUDENTS", "TEACHERS", "SchoolInformation"}) {
        QStringList columns = stored("SELECT * FROM " + table).columns();
        columns.removeIf([&](const QString& name) { return name.contains(kept); });
        // Each statement sets at most 100 columns: 230 columns would take three updates, of 100,
        // 100 and 30.
        for (; !columns.isEmpty(); columns = columns.mid(100))
            change("UPDATE " + table + " SET [" + columns.mid(0, 100).join("] = NULL, [") + "] = NULL");
    }
    inForm([&](QDialog& form) {
        tickRoom(form, 1);
        for (const char* control : {"PagePre_PostTest", "PageT", "CmdPrint1"})
            click(form, control);
    });
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 17U);
    // A page whose rows have an ID must show 00102 followed by nothing but blanks and bars, so a
    // stray 0 would fail. Other pages must not have such a line.
    for (const PrintJob& job : jobs)
        EXPECT_EQ(job.text.contains(QRegularExpression("\n00102[ |]*\n")), job.report.rows.has("ID")) << job.text;
}

TEST_F(RecordPages, StatisticsLeaveAbsencesOutAndSurviveTooFewMarks)
{
    const struct {
        QStringList totals;
        QString figures;
    } cases[] = {
        {{"10", "20", "30"}, "3 | 3 | 10 | 30 | 20.00 | 10.00 | 100.00 | 50.00"},
        {{"-1", "72", "NULL"}, "3 | 1 | 72 | 72 | 72.00 | 0.00 | 0.00 | 0.00"},
        {{"0", "0", "-1"}, "3 | 2 | 0 | 0 | 0.00 | 0.00 | 0.00 | 0.00"},
        {{"-1", "-1", "-1"}, "3 | 0 | 0 | 0 | 0.00 | 0.00 | 0.00 | 0.00"},
    };
    setPupils("TRANSCRIPTS", {"Grade = '4'", "Grade = '4'", "Grade = '7'"});
    // The pupil without a SEX still falls into one of the two columns, so 1 and 1 make the total
    // of 2, which is 66.67 per cent of three pupils.
    setPupils("STUDENTS", {"SEX = 1", "SEX = NULL", "SEX = 2"});
    for (const auto& [totals, figures] : cases) {
        setPupils("TRANSCRIPTS", {"TotalMark = " + totals[0], "TotalMark = " + totals[1], "TotalMark = " + totals[2]});
        const PrintJob job = printPage("PageStatistic");
        EXPECT_TRUE(job.text.contains(figures)) << job.text;
        EXPECT_TRUE(job.text.contains("4 | ดีเยี่ยม | 1 | 1 | 2 | 66.67"));
        EXPECT_EQ(column(job, "aLower").last(), "1");
    }
}

TEST_F(RecordPages, ThePlanListsTheUnitsThatAreSetUpAndSaysWhenTheyDoNotAddUp)
{
    // US05 alone does not put unit 5 on the plan, while a name alone is enough for unit 7, which
    // then shows 0 in Col4.
    change("UPDATE SUBJECTS SET US05 = 1, UN07 = 'ทบทวน', UH01 = 14");
    const PrintJob job = printPage("PagePlanEval");
    EXPECT_THAT(column(job, "Unit"), ElementsAre("1", "2", "3", "4", "7"));
    EXPECT_THAT(column(job, "Col4"), ElementsAre("10", "15", "10", "15", "0"));
    EXPECT_THAT(column(job, "Col6"), ElementsAre("ใช้", "", "ใช้", "ใช้", ""));
    EXPECT_EQ(job.report.variables["nLogic1"], true);
    EXPECT_EQ(job.report.variables["nLogic2"], false);
}

TEST_F(RecordPages, IndicatorsAreThoseOfTheLevelAndTheirCodesAreOnlyValues)
{
    // The page sorts the indicators and drops the one of another level. The third entry holds
    // quotes and brackets: taken as a plain value it matches no indicator, whereas as part of a
    // condition it would let others through.
    change("UPDATE SUBJECTS SET IndicatorList = ?", {"ค2.1ม1/1,ค1.1ป6/1,x\") OR (\"1\"=\"1,ค1.1ม2/1"});
    EXPECT_THAT(column(printPage("PageCheck2"), "xindicator"), ElementsAre("ค1.1ม2/1", "ค2.1ม1/1"));
    change("UPDATE SUBJECTS SET IndicatorList = NULL");
    EXPECT_THAT(column(printPage("PageCheck2"), "xindicator"), IsEmpty());
}

TEST_F(RecordPages, TheTPageShowsTheMeansOfAllPupilsWhoSatBothTests)
{
    // The second pupil missed the first test and the third has no second mark, so 4 and 7 give
    // 5.50, and 11 and 16 give 13.50. The fourth pupil sits in room 2 and counts although the page
    // is for room 1.
    setPupils("TRANSCRIPTS", {"PreTest = 4, PostTest = 11", "PreTest = -1, PostTest = 20", "PreTest = 9",
                              "PreTest = 7, PostTest = 16"});
    const PrintJob job = printPage("PageT");
    EXPECT_TRUE(job.text.contains("คะแนนเต็ม | 20 | 20\nคะแนนเฉลี่ย | 5.50 | 13.50")) << job.text;
}

TEST_F(RecordPages, ARoomWithoutPupilsStillPrintsItsPages)
{
    change("UPDATE STUDENTS SET Studstatus = '2' WHERE ROOM = 1");
    inForm([&](QDialog& form) {
        tickRoom(form, 1);
        click(form, "CmdPrint1");
    });
    // The 15 usual pages must come out even with no pupil to list.
    EXPECT_EQ(printed.takeLayouts().size(), 15);
}

} // namespace
} // namespace quillery::test
