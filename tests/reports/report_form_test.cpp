/*
 * Drives the report form as a user would: ticking rooms and pages, choosing options, pressing the
 * print buttons and inspecting the jobs, messages and chart that result. Unless a fixture says
 * otherwise the record has six pupils, 00101 to 00103 in room 1 and 00104 to 00106 in room 2. Jobs
 * and messages pile up until a test takes them, so a test clears what it does not need before the
 * next step. Several tests drop tables or change marks while the form is open, to see what each
 * print reads anew.
 */
#include "reports/report_form_test.h"

#include "platform/files.h"
#include "support/odbc.h"
#include "support/other_programs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

#include <gmock/gmock.h>

namespace quillery::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using ReportForm = ReportFormTest;

const QString kRoomFail = "ไม่สามารถอ่านข้อมูลจากแฟ้มลงทะเบียนจากห้อง ";

QString chartOf(QDialog& form)
{
    // The chart is checked through its accessible description, which holds its data as lines of
    // text with tabs between the values.
    return find(form, "Oleboundcontrol1").accessibleDescription();
}

class FilledReportForm : public ReportFormTest {
protected:
    // 120 pupils at 40 to a room fill three rooms, and photos are switched on for the tidiness
    // check.
    FilledReportForm() : ReportFormTest({.pupils = 120, .roomSize = 40, .filled = true, .photos = true}) {}
};

TEST_F(FilledReportForm, BothGenerationsAreTidyAndShowAClickedPupil)
{
    for (const auto& variant : {reports::kReportForm, reports::kEarlierReportForm}) {
        inForm(
            [&](QDialog& form) {
                tickRoom(form, 2);
                // Room 2 is ticked, yet the first line of the pupil grid is still 00101: ticking a
                // room does not filter that grid.
                clickCell(form, 0, 2);
                EXPECT_TRUE(textOf(form, "StudentName").contains(pupil("00101").lastName));
                expectTidy(form, variant.name);
                // Each generation has a button that the other lacks: Command4 belongs to the
                // current form and PrnCover1 to the earlier one.
                EXPECT_EQ(form.findChild<QWidget*>("Command4") == nullptr, variant.isEarlier);
                EXPECT_EQ(form.findChild<QWidget*>("PrnCover1") != nullptr, variant.isEarlier);
            },
            variant);
    }
}

TEST_F(ReportForm, ListsAndTalliesTheYearsPupilsAndCountsEveryEnrolmentOfARoom)
{
    setPupils("TRANSCRIPTS", {"Grade = '1.5', TotalMark = 57", "Grade = 'ร'", "Grade = '5'", "Grade = '1.5'"});
    // Another school year takes 00106 off the pupil list, but room 2 still counts 3 in GridY.
    change("UPDATE STUDENTS SET xEDBE = '2566' WHERE ID = '00106'");
    change("INSERT INTO ItemInformation (ItemName) VALUES ('UM01_1'), ('UM02')");
    inForm([&](QDialog& form) {
        EXPECT_THAT(gridColumn(form, 1), ElementsAre("00101", "00102", "00103", "00104", "00105"));
        EXPECT_THAT(gridColumn(form, 5), ElementsAre("57", "", "", "", ""));
        EXPECT_THAT(gridColumn(form, 9), ElementsAre("1", "2", "3", "4", "5"));
        const auto colour = [&](int row) {
            return find<QTableView>(form, "GridX").model()->index(row, 1).data(Qt::BackgroundRole);
        };
        // The first pupil's 1.5 has a colour of its own. The 5, which is no known grade, and the
        // missing grade are coloured like ร.
        EXPECT_NE(colour(0), colour(1));
        EXPECT_EQ(colour(2), colour(1));
        EXPECT_EQ(colour(4), colour(1));

        // Five pupils are tallied: 1.5 twice, ร once, and X twice for the unknown 5 and the
        // missing grade.
        EXPECT_EQ(chartOf(form), "ระดับคะแนน\t0\t1\t1.5\t2\t2.5\t3\t3.5\t4\tผ\tมก\tมผ\tมส\tร\tX\r\n"
                                 "ค21101\t0\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t2\r\n");
        EXPECT_THAT(gridColumn(form, 1, "GridY"), ElementsAre("ชั้นมัธยมศึกษาปีที่ 1/1", "ชั้นมัธยมศึกษาปีที่ 1/2"));
        EXPECT_THAT(gridColumn(form, 2, "GridY"), ElementsAre("6", "3"));
        EXPECT_EQ(textOf(form, "Item_Name"), "UM02");
    });
}

TEST_F(ReportForm, StaysClosedWhenATableItNeedsCannotBeRead)
{
    // None of these three losses keeps the form from opening and printing the cover:
    // ItemInformation may be missing, and the other two tables may be empty.
    dropTable("ItemInformation");
    change("DELETE FROM TEACHERS");
    change("DELETE FROM SchoolInformation");
    EXPECT_EQ(printPage("PageCheck1").pageCount, 1);

    // The tables are dropped in the reverse of the order in which the form checks them. The one
    // just dropped is therefore met first, and each run gives its own message although the earlier
    // tables are gone too.
    for (const char* table : {"TEACHERS", "SchoolInformation", "SUBJECTS2", "SUBJECTS", "tabgrade", "STUDENTS"}) {
        dropTable(table);
        reports::ReportForm(reports::kReportForm, session, nullptr).run();
    }
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Teachers Fail", "SchoolInformation Fail", "Subjects2 Fail",
                                                  "Subjects Fail", "Grade Fail", "Register Table Fail"));
}

TEST_F(ReportForm, PrintsTheUsualPagesInTheirOrderForEachTickedRoom)
{
    ASSERT_TRUE(writeLines(pathIn(recordFolder(), {"advisors.txt"}), {"101 ครูหนึ่ง", "102 ครูสอง"}));
    inForm([&](QDialog& form) {
        click(form, "CmdPrint1");
        click(form, "Command1");
        // Command2 undoes the ticks of Command1, so with no room ticked neither print button
        // yields a page.
        click(form, "Command2");
        click(form, "CmdPrint1");
        click(form, "Command3");
        EXPECT_THAT(printed.takeLayouts(), IsEmpty());

        click(form, "Command1");
        click(form, "CmdPrint1");
    });

    // The five unit pages share one layout, which makes 15 pages a room: 4, then 5, then 6.
    const QStringList pages = QStringList{"1legal", "2legal", "4legal1", "4legal2"} + QStringList(5, "5legal")
                              + QStringList{"6legal", "7legal", "8legal", "alegal", "blegal", "3legal"};
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(std::ssize(jobs), 2 * pages.size());
    for (int index = 0; index < std::ssize(jobs); ++index) {
        // Layout names differ in the case of their letters, as in Ledra_PP53Legal, so they are
        // compared in lower case.
        EXPECT_EQ(jobs[index].report.layout.toLower(), "ledra_pp5" + pages[index % pages.size()]);
        EXPECT_EQ(jobs[index].destination, Destination::PreviewWindow);
        // The first 15 jobs belong to room 1 and the rest to room 2, each with the advisor whom
        // advisors.txt gives for that room.
        EXPECT_EQ(jobs[index].report.variables["Header4"], index < pages.size() ? "ครูหนึ่ง" : "ครูสอง");
    }
    const Report& last = jobs.back().report;
    EXPECT_EQ(last.variables["Header0"], "รหัสวิชา   ค21101  ชั้นมัธยมศึกษาปีที่ 1   ห้องที่ 2   ปีการศึกษา  2567   ภาคเรียนที่  1");
    EXPECT_EQ(last.variables["Header1"],
              "รายวิชา   คณิตศาสตร์พื้นฐาน 1     รหัสวิชา   ค21101     ประเภท รายวิชาพื้นฐาน     จำนวน 1.5   หน่วยกิต");
    EXPECT_EQ(last.variables["Header2"], "รหัสครู 101   ชื่อ-นามสกุล  " + session.QL_TeacName + "   สังกัดกลุ่มสาระคณิตศาสตร์");
    // The teachers' rows travel with the report, so the password and the birthday must have been
    // left out of them.
    EXPECT_FALSE(last.cursors["aTeachers"].has("t_password") || last.cursors["aTeachers"].has("BIRTHDAY"));
    EXPECT_THAT(column(jobs[pages.size() + 2], "ID"), ElementsAre("00104", "00105", "00106"));
}

TEST_F(ReportForm, PrintsAllRoomsTogetherOnceAndCanLeaveTheNamesOut)
{
    // With a term of 0 the heading names no term. The pupils' rows are moved to the same term, so
    // that they still match the session.
    session.vTerm = "0";
    change("UPDATE TRANSCRIPTS SET xTerm = '0'");
    inForm([&](QDialog& form) {
        click(form, "Command1");
        tickPages(form, {"PageFinal"});
        for (const char* option : {"OptionRoom2", "OptionBanner2", "OptionOutput2", "OptionPaper1"})
            click(form, option);
        // Another click on room 1 makes no difference here: with OptionRoom2 the pupils of both
        // rooms are in the one job, and the heading names no room.
        tickRoom(form, 1);
        click(form, "CmdPrint1");
    });
    const PrintJob job = printed.takeOne();
    EXPECT_EQ(job.destination, Destination::DefaultPrinter);
    EXPECT_EQ(job.report.variables["Header0"], "รหัสวิชา   ค21101  ชั้นมัธยมศึกษาปีที่ 1   ปีการศึกษา  2567");
    EXPECT_THAT(column(job, "ROOM"), ElementsAre("1", "1", "1", "2", "2", "2"));
    EXPECT_TRUE(job.text.contains("00101"));
    // OptionBanner2 keeps the ID on the page and leaves the name out.
    EXPECT_FALSE(job.text.contains(pupil("00101").lastName));
}

TEST_F(ReportForm, AsksForThePrinterBeforeEachPageAndGoesOnAfterACancel)
{
    const QString path = programFolder() + "/names.pdf";
    // The PDF is written by the real printer code, so its text can be read back with pdftotext.
    printed.useRealOutput();
    inForm([&](QDialog& form) {
        tickRoom(form, 1);
        tickPages(form, {"PageCheck1", "PageCheck4"});
        click(form, "OptionOutput3");
        // The dialogs are answered in the order of registration. The first is given no function
        // and stands for the cancel, and the second accepts and sends its page to the file.
        dialogs.inForm("PrinterDialog");
        dialogs.inForm("PrinterDialog", [&](QDialog& dialog) {
            static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(path);
            dialog.done(QDialog::Accepted);
        });
        click(form, "CmdPrint1");
    });
    EXPECT_TRUE(outputOf("pdftotext", {path, "-"}).contains("00103"));
}

TEST_F(ReportForm, AFailedReadEndsTheRunExceptThatOfTheIndicators)
{
    inForm([&](QDialog& form) {
        click(form, "Command1");
        tickPages(form, {"PageCheck1", "PageFinal", "PageCheck2", "PageT"});
        // Tables stay dropped from one call to the next, so each call meets the earlier losses as
        // well as its own.
        const auto printWithout = [&](const QString& table, int pages) {
            dropTable(table);
            click(form, "CmdPrint1");
            EXPECT_EQ(printed.takeLayouts().size(), pages) << table;
            return dialogs.takeMessages();
        };

        // Four pages for two rooms would be 8. Without TabStandard the indicator page fails in
        // both rooms, and the other 6 are still printed.
        EXPECT_THAT(printWithout("TabStandard", 6), Each(testing::Field(&Message::title, "Read Table Fail")));
        // The first page of room 1 is printed and the next read fails. The run stops there, and
        // room 2 is not started.
        EXPECT_TRUE(printWithout("TRANSCRIPTS2", 1).at(0).text.startsWith(kRoomFail + "1\r\nSELECT"));
        EXPECT_EQ(printWithout("SUBJECTS2", 1).at(0).title, "Subject Table Fail");
        EXPECT_THAT(printWithout("TimeCourse", 0), ElementsAre(Message{kRoomFail + '1', "Register Table Fail"}));
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Register Table Fail"));
    });
}

TEST_F(ReportForm, TheFailListHoldsFailingGradesAndRatingsAndSkipsRoomsWithout)
{
    ASSERT_TRUE(writeLines(pathIn(recordFolder(), {"advisors.txt"}), {"101 ครูหนึ่ง"}));
    // A grade of 0, มส and a literacy rating of 0 put a pupil on the list. The มก and the ผ with a
    // quality rating of 1 do not, so room 2 has nobody to list and yields no page.
    setPupils("TRANSCRIPTS", {"Grade = '0', Exam_Grade = '2.5'", "Grade = 'มส', SubjectHours = 60, AbsentHours = 14",
                              "Grade = '2.5', LGrade = '0'", "Grade = 'มก'", "Grade = 'ผ', QGrade = '1'"});
    inForm([&](QDialog& form) {
        click(form, "Command1");
        click(form, "CmdPrint1");
        // The ordinary pages are thrown away, so that takeOne finds the fail list alone.
        printed.takeAll();
        click(form, "Command3");
        const PrintJob job = printed.takeOne();
        EXPECT_EQ(job.report.layout, "ledra_pp54Flegal1");
        EXPECT_THAT(column(job, "ID"), ElementsAre("00101", "00102", "00103"));
        EXPECT_TRUE(job.text.contains("0 | 2.5"));
        // The hours that bar a pupil need not have been entered as absences.
        EXPECT_TRUE(job.text.contains("มส | 60 | 14\n")) << job.text;
        EXPECT_FALSE(job.text.contains("ครูหนึ่ง"));

        // The marks change while the form is open, and the list must follow. The third pupil
        // leaves it because his rating rises to 1, and the fifth joins it through a quality rating
        // of 0.
        setPupils("TRANSCRIPTS", {"Grade = '1'", "Grade = 'ร'", "LGrade = '1'", "Grade = 'มผ'", "QGrade = '0'"});
        tickRoom(form, 2);
        click(form, "OptionRoom2");
        click(form, "Command3");
        EXPECT_THAT(column(printed.takeOne(), "ID"), ElementsAre("00102", "00104", "00105"));
    });
}

TEST_F(ReportForm, ASinglePageButtonBuildsItsOwnRowsForTheLastRoom)
{
    change("UPDATE TRANSCRIPTS SET Grade = '0', UM03 = 7 WHERE ID = '00105'");
    inForm(
        [&](QDialog& form) {
            // No room has been read yet, so just two of the buttons print a page at this point.
            // Pages without a button of their own are skipped.
            for (const reports::RecordPage& page : reports::recordPages()) {
                if (!page.button.isEmpty())
                    click(form, page.button);
            }
            EXPECT_THAT(printed.takeLayouts(), ElementsAre("ledra_pp5Alegal", "Ledra_PP53Legal"));

            click(form, "Command1");
            // Going through both rooms for the fail list leaves room 2 as the last one, and the
            // single buttons below print that room.
            click(form, "Command3");
            printed.takeAll();
            click(form, "OptionPaper1");
            click(form, "PrnUnit14");
            const PrintJob units = printed.takeOne();
            EXPECT_EQ(units.report.layout, "ledra_pp55A4");
            // The 7 in the middle is that of 00105, the second pupil of room 2.
            EXPECT_THAT(column(units, "N3"), ElementsAre("", "7", ""));

            click(form, "PrnStatistics");
            EXPECT_EQ(printed.takeOne().report.variables["nStud"], 3);
            // The chart now covers room 2 alone: 00105 has a grade of 0, and the two pupils
            // without a grade are counted under X.
            EXPECT_TRUE(chartOf(form).endsWith("\t2\r\n"));
        },
        reports::kEarlierReportForm);
}

TEST_F(ReportForm, PrintsTheAnalysisOfTheChosenTest)
{
    change("INSERT INTO ItemInformation (ItemName) VALUES ('UM01_1'), ('UM02')");
    change("INSERT INTO ItemAnalysis (ItemName, ItemNo) VALUES ('UM01_1', 1)");
    inForm([&](QDialog& form) {
        // The form starts on the last test, UM02, so the other one is chosen to show that the
        // choice counts.
        choose(form, "Item_Name", "UM01_1");
        click(form, "PrnAnalysis");
    });
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0].report.variables["Header2"], "หน่วยการเรียน  [UM01_1]  ปีการศึกษา 2567  ภาคเรียนที่ 1");
    EXPECT_EQ(jobs[0].report.variables["Header3"],
              "รหัสครู 101   ชื่อ-นามสกุล  " + session.QL_TeacName + "   สังกัดกลุ่มสาระคณิตศาสตร์");
}

TEST_F(ReportForm, PrintsEveryPageThroughOdbcToo)
{
    // The session is pointed at a second connection to the same record, and the form then reads
    // through ODBC.
    session.nConnHandle = session.connections.add(*openThroughOdbc(recordPath(), programFolder()));
    inForm([&](QDialog& form) {
        tickRoom(form, 2);
        for (const char* control : {"PagePre_PostTest", "PageT", "CmdPrint1"})
            click(form, control);
    });
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 17U);
    // Job 9 is the first after four opening pages and five unit pages. The last pupil of room 2
    // must be on it.
    EXPECT_TRUE(jobs[9].text.contains(pupil("00106").lastName));
    EXPECT_EQ(jobs[15].report.rows.size(), 4);
}

TEST_F(ReportForm, TheSchoolButtonRunsItsFormAsATaskOfItsOwnAndCloses)
{
    inForm([&](QDialog& form) {
        // The answer for the school form is registered from inside the report form, before the
        // click that opens it.
        dialogs.inForm("ledra_schoolinfo",
                       [&](QDialog& school) { EXPECT_EQ(textOf(school, "sch_name"), session.School_Name); });
        click(form, "Command4");
        EXPECT_FALSE(form.isVisible());
    });
    // Afterwards the task handle is back at 0, and the teacher's row has a Stop_time.
    EXPECT_EQ(session.QL_Handle, 0);
    EXPECT_FALSE(storedValue("SELECT Stop_time FROM TEACHERS WHERE TeacCode = '101'").isNull());
}

} // namespace
} // namespace quillery::test
