// One whole term, as a teacher works it from the main window.

#include "app/program.h"
#include "platform/files.h"
#include "platform/spreadsheet/worksheet.h"
#include "sample/record.h"
#include "support/grids.h"
#include "support/joined_rows.h"
#include "support/odbc.h"
#include "support/other_programs.h"
#include "support/record_test.h"
#include "support/statement_check.h"

#include <QDir>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Engine { Embedded, Odbc };

constexpr int kFirstValue = 5; ///< The section of a grid's first mark.
const QString kSummary = "Check It ?";

// Works through the term by clicks and keys alone, once for each engine. The steps build on each
// other: marks need the scheme, totals need saved marks, and the printed pages need the totals.
// Most steps end with `expectBoxes`, which also empties the list of boxes for the next one, so a
// box too many fails in the step that raised it.
class Term : public RecordTest, public testing::WithParamInterface<Engine> {
protected:
    using Use = std::function<void(QDialog&)>;

    Term() { session.connections.disconnect(0); }

    void logIn()
    {
        // Ends the old program before the new one is made. The assignment alone would build the
        // second while the first still had the folder open.
        m_program.reset();
        m_program = app::Program::inFolder(programFolder());
        Session& state = m_program->session();
        state.settings.set("main_screen", "show_panels", "true");
        // Has to be set before the program starts, since the login already opens the record.
        if (GetParam() == Engine::Odbc)
            state.connector = [this](const QString& path, const QString&) {
                return openThroughOdbc(path, programFolder());
            };
        // Queued ahead of `start`, which brings up the login form and returns only after it.
        dialogs.inForm("ledraii_start", [&](QDialog& form) {
            dialogs.pick(recordPath());
            click(form, "CommandFile");
            type("1234\n");
        });
        ASSERT_TRUE(m_program->start({1280, 768}));
        showAndActivate(window());
        click(find(window(), "Container_LedraII"), "Cmd8");
    }

    QMainWindow& window() { return m_program->window(); }

    void expectForm(const QString& name, const Use& use)
    {
        // `use` is captured by copy, because the form may open after this function has returned.
        // The check inside makes sure that each form really works over the engine under test.
        dialogs.inForm(name, [this, use](QDialog& form) {
            EXPECT_EQ(m_program->session().connection().isEmbedded(), GetParam() == Engine::Embedded);
            use(form);
        });
    }

    /// The pads count from 1, as their captions do.
    void fromPad(int pad, const QString& name, const Use& use)
    {
        expectForm(name, use);
        QMenuBar* bar = window().menuBar();
        // The entries of a menu bar are no widgets of their own, so the click goes to the middle
        // of the area that the bar gives to the entry.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(pad - 1)).center());
    }

    void clickTool(const QString& button) { click(find(window(), "Cont_Ledra2_Tools"), button); }

    void fromTools(const QString& button, const QString& name, const Use& use)
    {
        expectForm(name, use);
        clickTool(button);
    }

    void inUnits(const Use& use) { fromPad(2, "ledra3_markunit", use); }
    void inTermMarks(const Use& use) { fromPad(3, "ledra3_markmidtermfinal", use); }

    void clickAgreeing(QWidget& form, const QString& button, std::initializer_list<Answer> answers)
    {
        // The answers wait in a queue and are used up in this order by the questions that the
        // click raises.
        for (const Answer answer : answers)
            dialogs.answer(answer);
        click(form, button);
    }

    void expectBoxes(const QStringList& titles) { EXPECT_EQ(dialogs.takeTitles(), titles); }

    /// Types the blank-separated values down a column, from the first pupil.
    static void typeColumn(QDialog& form, const QString& button, QString values)
    {
        if (button == "OColS")
            click(form, "lblSumX");
        click(form, button);
        // Typing starts at the first pupil, and each line end enters a value and moves down: "10 9
        // 7" becomes three lines. The one added at the end enters the last value.
        press(Qt::Key_Home);
        type(values.replace(' ', '\n') + '\n');
    }

    static void turnTo(QDialog& form, int page) { form.findChild<QTabWidget*>()->setCurrentIndex(page); }

    /// The values of each row joined by commas, and the rows by blanks.
    QString rowsOf(const QString& statement) const { return joinedRows(stored(statement)).join(' '); }

    QString ofPupils(const QString& columns) const
    {
        return rowsOf("SELECT " + columns + " FROM TRANSCRIPTS WHERE ID >= '00101' ORDER BY ID");
    }

    /// Units 1 and 3 give 20 and 40, and the two examinations 20 each.
    void setScheme()
    {
        fromTools("Cmd3", "ledra2_curriculumn", [](QDialog& form) {
            click(form, "CmdList3");
            for (const char* button : {"Command3", "Command1"})
                click(find(form, "ContainerX"), button);
            turnTo(form, 1);
            // The units add up to 20 + 0 + 40 + 0 = 60, the number typed for UNITMARK. With 20 for
            // the final, 20 of 100 are left for the midterm, which isn't typed here.
            const char* fullMarks[][2] = {{"UM01", "20"}, {"UM02", "0"},      {"UM03", "40"},
                                          {"UM04", "0"},  {"UNITMARK", "60"}, {"FINALMARK", "20"}};
            for (const auto& [box, fullMark] : fullMarks)
                typeInto(form, box, fullMark);
            click(form, "cmdeditsave");
        });
        fromTools("Cmd4", "ledra_schoolinfo", [](QDialog& form) {
            // Read back after the second login, in the label of the main window.
            typeInto(form, "sch_amphur", "แม่ริม");
            click(form, "Gbutton1");
        });
        expectBoxes({"Save Success..."});
    }

    /// Half of unit 1 is typed and half scanned. The last pupil has handed in no sheet.
    void typeAndScanUnit1()
    {
        QStringList scanned{"heading"};
        // The right answers are A, B, C and D, and all four earn 10 marks. ABCA has three right,
        // 7.5, which becomes 8; ABAA has two, 5; AAAA has one, 2.5, which becomes 3; DDAA has
        // none. Pupil 106 has no sheet and ends up with -1.
        for (const QString sheet : {"101:ABCD", "102:ABCA", "103:ABAA", "104:AAAA", "105:DDAA"}) {
            scanned << "Quiz,,,," + sheet.left(3) + ",,,,,,";
            // Adds the pupil's answer and then the right one for each item, so the first item of
            // 105 reads ",D,A,,".
            for (int item = 0; item < 4; ++item)
                scanned.last() += QString(",%1,%2,,").arg(sheet.right(4)[item], QChar('A' + item));
        }
        ASSERT_TRUE(writeLines(recordFolder() + "/ค21101_UM01_2.csv", scanned));

        inUnits([&](QDialog& form) {
            choose(form, "aUnit", "หน่วยที่ 01");
            typeColumn(form, "OCol1", "10 9 7 5 3 8");
            // Makes the second column the current one, which is where the scanned marks go.
            click(form, "OCol2");
            clickAgreeing(form, "AnswerSheetZ", {Answer::Yes, Answer::Yes, Answer::Yes});
            click(form, "AnsCmd1");
            clickAgreeing(form, "AnsCmd2", {Answer::Ok, Answer::Yes});
            // Only the box of the save below is checked, so those of the scan are dropped.
            dialogs.takeMessages();
            click(form, "CmdSUM");
            click(form, "CmdSave");
        });
        expectBoxes({kSummary});
    }

    void loadUnit3AndTypeTheTests()
    {
        const QString path = recordFolder() + "/unit3.csv";
        // Pupil 00106 comes first, out of the order of the grid, so the marks land right only if
        // they are matched by ID.
        ASSERT_TRUE(writeLines(path, {"00106,33", "00101,38", "00102,30", "00103,25", "00104,20", "00105,10"}));
        inUnits([&](QDialog& form) {
            choose(form, "aUnit", "หน่วยที่ 03");
            click(form, "lblSumX");
            click(form, "OColS");
            dialogs.pick(path);
            click(form, "Command7");
            click(form, "CmdSave");

            // The pretest has five marks and the posttest six. Pupil 00106 has no pair and stays
            // out of the t-test.
            for (const auto& [test, marks] : {std::pair{"PreTest", "4 6 9 5 7"}, {"PostTest", "11 10 15 12 9 20"}}) {
                choose(form, "aUnit", test);
                typeColumn(form, "OColS", marks);
                click(form, "CmdSave");
            }
        });
        expectBoxes({kSummary, kSummary, kSummary});
    }

    /// The midterm goes out to a spreadsheet and comes back filled in; the final is typed.
    void enterExaminations()
    {
        inTermMarks([&](QDialog& form) {
            choose(form, "aUnit", "กลางภาค");
            click(form, "ExelExport");
            const QString path = textOf(form, "ExcelName");
            auto sheet = Worksheet::open(path, "Fennick");
            ASSERT_TRUE(sheet);
            // The two marks of a pupil add up to the midterm: 10 + 9 = 19 for the first and 4 + 3
            // = 7 for the fifth.
            const int marks[][2] = {{10, 9}, {8, 8}, {7, 6}, {5, 5}, {4, 3}, {9, 9}};
            // Starts at sheet row 3, the first pupil. The row moves on only in the second
            // `setCell`, after both cells of a pupil are written.
            for (int row = 3; const auto& [first, second] : marks) {
                sheet->setCell({row, 5}, first);
                sheet->setCell({row++, 6}, second);
            }
            ASSERT_TRUE(sheet->saveAs(path));
            for (const char* button : {"Command6", "CmdSUM", "CmdSave"})
                click(form, button);

            choose(form, "aUnit", "ปลายภาค");
            // The two parts count 60 together and are brought down to 20, so their sum is divided
            // by 3: (36 + 18) / 3 = 18, and (31 + 16) / 3 = 15.67, which becomes 16.
            typeColumn(form, "OCol1", "36 30 25 20 10 31");
            typeColumn(form, "OCol2", "18 15 12 14 5 16");
            click(form, "CmdSUM");
            click(form, "CmdSave");
        });
        expectBoxes({"OK !", "คะแนน Fennick", kSummary, kSummary});
    }

    void rate()
    {
        fromPad(5, "ledra3_markquality", [](QDialog& form) {
            // A tab moves on by one cell. The double tabs leave out the cells that "Q1" to "Q4"
            // fill, and the last two values run on into the row of the second pupil.
            type("3\t2\t2\t1\t\t3\t2\t\t1\t\t2\t2\t\t3\t0");
            for (const char* button : {"Q1", "Q2", "Q3", "Q4"})
                click(form, button);
            press(Qt::Key_Tab, Qt::ControlModifier);
            clickCell(form, 0, kFirstValue, "GridY");
            type("1\t1\t\t3\t3\t\t1\t2\t3\t\t2\t3");
            for (const char* button : {"Q5", "Q6", "Q7", "Q8", "QX", "Command3"})
                click(form, button);
        });
        fromPad(6, "ledra3_markliterature", [](QDialog& form) {
            // All five columns get the same values, so the grade of each pupil equals the value
            // typed.
            for (int item = 1; item <= 5; ++item)
                typeColumn(form, "OCol" + QString::number(item), "3 2 2 1 0 3");
            click(form, "CmdSUM");
            click(form, "CmdSave");
        });
        expectBoxes({kSummary, kSummary});
    }

    /// Two absences are entered; one of them is corrected and the other taken back. Two more come from a file.
    void recordAbsences()
    {
        ASSERT_TRUE(writeLines(programFolder() + "/Absent.txt",
                               {"00101,ค21101,101,17/06/2567,09:20,2,1", "00105,ค21101,101,17/06/2567,09:20,2,1"}));
        // Pupils 00101 and 00103 are entered with 2 hours each. The first record is then corrected
        // to 3 hours and the second cut, and "Command3" reads the file, which adds an hour each
        // for 00101 and 00105.
        fromPad(8, "ledra3_absent", [&](QDialog& form) {
            // Picks the pupil in the first grid, then the first of that pupil's records in the
            // second.
            const auto chooseRecordOf = [&form](int pupil) {
                clickCell(form, pupil, 2);
                clickCell(form, 0, 2, "GridY");
            };
            click(form, "BtnReadStudent");
            typeInto(form, "cDate", "10062567");
            choose(form, "aPeriod", "2");
            choose(form, "Time_Type", "มาสาย");
            typeInto(form, "AbsentHours", "2");
            clickCell(form, 0, 0);
            clickCell(form, 2, 0);
            click(form, "Command6");

            chooseRecordOf(0);
            typeInto(form, "AbsentHours", "3");
            click(form, "CmdQUpDate");
            chooseRecordOf(2);
            click(form, "CmdCut");
            click(form, "Command3");
        });
        dialogs.takeMessages();

        fromTools("Cmd2", "ledra_absentsum", [](QDialog& form) {
            // The absences are taken off the 60 hours typed here, so 00101 keeps 60 - 3 - 1 = 56.
            typeColumn(form, "OCol1", "60 60 60 60 60 60");
            click(form, "Command8");
            click(form, "CmdSave");
        });
        expectBoxes({kSummary});
    }

    void computeGradesAndTScores()
    {
        // Comes before the T-scores, which are worked out from the totals saved here.
        fromPad(4, "ledra3_marktotal", [](QDialog& form) {
            for (const char* button : {"CmdUnit", "CmdSUM", "CmdSave"})
                click(form, button);
        });
        ASSERT_TRUE(sample::makeRecord(recordFolder(), session.cipher, {.filled = true, .schoolYear = 2566}));
        fromTools("Cmd5", "ledraii_tcalculation", [](QDialog& form) {
            for (const char* button : {"Command1", "Command2", "Command3"})
                click(form, button);
        });
        expectBoxes({kSummary});
    }

    /// Every page there is, for both rooms together, each through the printer dialog to a file.
    void printRecord()
    {
        constexpr int kPages = 17;
        const auto pdf = [this](int page) { return programFolder() + "/page" + QString::number(page) + ".pdf"; };
        // Sends pages to real printer dialogs in place of the recorder. The recorder has to be set
        // again afterwards, because a later step reads its jobs.
        printed.useRealOutput();
        fromPad(7, "ledra3_report", [&](QDialog& form) {
            for (const char* choice :
                 {"Command1", "OptionRoom2", "OptionOutput3", "PageCheck4", "PagePre_PostTest", "PageT"}) {
                // Clicks only what isn't on yet, as a click on a checked box would turn it off.
                if (!find(form, choice).property("checked").toBool())
                    click(form, choice);
            }
            // Queues one dialog for each page before the print starts, each with a file of its
            // own, so no page overwrites another.
            for (int page = 0; page < kPages; ++page) {
                dialogs.inForm("PrinterDialog", [path = pdf(page)](QDialog& dialog) {
                    static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(path);
                    dialog.done(QDialog::Accepted);
                });
            }
            click(form, "CmdPrint1");
        });
        ReportOutput::setCurrent(&printed);
        expectBoxes({});

        QStringList pages;
        // Squeezes runs of blanks into one, so the columns of a row can be searched as plain text.
        // A page without any text gives an empty string, which the next check catches.
        for (int page = 0; page < kPages; ++page)
            pages << outputOf("pdftotext", {"-layout", pdf(page), "-"}).simplified();
        EXPECT_FALSE(pages.contains(QString()));
        // The row of 00102: units 47, midterm 16, final 15, together 78, which earns 3.5.
        EXPECT_THAT(pages[9].toStdString(), testing::HasSubstr("47 16 15 78 3.5"));
        EXPECT_THAT(pages[16].toStdString(), testing::HasSubstr("5.363"));
    }

    void screenAPupil()
    {
        clickTool("CmdSDQ"); // The first click only makes the table.
        fromTools("CmdSDQ", "admin_sdq2544", [](QDialog& form) {
            type(QString("31113").repeated(5));
            click(form, "Gbutton1");
        });
        fromTools("CmdEQ", "admin_eq2544", [](QDialog&) { type(QString(52, '4') + '\n'); });
        expectBoxes({});
    }

    void repair()
    {
        // The name asked for and the consent are both queued, as one click raises both dialogs.
        dialogs.enter('[' + session.School_Code + ']');
        dialogs.answer(Answer::Yes);
        clickTool("CmdRepair");
        EXPECT_EQ(dialogs.takeMessages().size(), 1U);
        EXPECT_EQ(QDir(recordFolder()).entryList({"*].ACCDB"}).size(), 1);
    }

    void expectTheFileHoldsTheTerm() const
    {
        // UnitMark is the sum of the units, 20 + 38 = 58. Pupil 00106 lacks the scanned half of
        // unit 1, so UM01 is -1, and that carries on into UnitMark and TotalMark and makes the
        // grade ร.
        EXPECT_EQ(ofPupils("UM01, UM03, UnitMark"), "20,38,58 17,30,47 12,25,37 8,20,28 3,10,13 -1,33,-1");
        EXPECT_EQ(ofPupils("MidtermMark, FinalMark"), "19,18 16,15 13,12 10,11 7,5 18,16");
        EXPECT_EQ(ofPupils("TotalMark, Grade"), "95,4 78,3.5 62,2 49,0 25,0 -1,ร");
        EXPECT_EQ(ofPupils("QGrade, LGrade"), "3,3 0,2 ,2 ,1 ,0 ,3");
        EXPECT_EQ(ofPupils("LectureHours, AbsentHours"), "56,4 60,0 60,0 60,0 59,1 60,0");
        EXPECT_EQ(rowsOf("SELECT ID, [cdate], AbsentHours FROM TimeCourse ORDER BY nCounter"),
                  "00101,10/06/2567,3 00101,17/06/2567,1 00105,17/06/2567,1");
        // Four items and five sheets with a mean of (10 + 8 + 5 + 3 + 0) / 5 = 5.2.
        EXPECT_EQ(rowsOf("SELECT ItemName, nItemNumber, nStudents, nMean FROM ItemInformation"), "UM01_2,4,5,5.2");
        // The gains from pretest to posttest are 7, 4, 6, 7 and 2. Their mean is 5.2 and its
        // standard error 0.9695, which gives t = 5.363. The mean of the five totals is (95 + 78 +
        // 62 + 49 + 25) / 5 = 61.8; the -1 of 00106 is left out.
        EXPECT_EQ(rowsOf("SELECT T_Test, PostTScore, nStudents, nMean FROM SUBJECTS"), "5.363,56.4632,5,61.8");
        EXPECT_EQ(rowsOf("SELECT SSide2, SSide5 FROM SDQ WHERE ID = '00101'"), "2,10");
        EXPECT_EQ(rowsOf("SELECT EQ1_A FROM EQ WHERE ID = '00101'"), "136");
    }

    void expectTheFormsShowTheTerm()
    {
        EXPECT_TRUE(textOf(window(), "Label1").contains("อำเภอแม่ริม"));
        inUnits([](QDialog& form) {
            choose(form, "aUnit", "หน่วยที่ 01");
            EXPECT_THAT(gridColumn(form, kFirstValue + 1), ElementsAre("10", "8", "5", "3", "0", "-1"));
        });
        fromPad(7, "ledra3_report", [](QDialog& form) {
            EXPECT_THAT(gridColumn(form, 5), ElementsAre("95", "78", "62", "49", "25", "-1"));
            for (const char* button : {"PrnAnalysis", "Command1", "OptionRoom2", "Command3"})
                click(form, button);
        });
        const std::vector<PrintJob> jobs = printed.takeAll();
        ASSERT_EQ(jobs.size(), 3U);
        EXPECT_EQ(jobs.front().report.rows.size(), 4) << "the items of the stored analysis";
        QStringList failing;
        for (const Row& row : jobs.back().report.rows)
            failing << row.text("ID");
        // Pupils 00104 and 00105 have grade 0 and 00106 has ร. Pupil 00102 is listed in spite of
        // 78 marks, because its QGrade is 0, while 00103, which has no QGrade, isn't.
        EXPECT_THAT(failing, ElementsAre("00102", "00104", "00105", "00106"));

        fromTools("CmdSDQ", "admin_sdq2544", [](QDialog& form) { EXPECT_EQ(textOf(find(form, "Page1"), "S1"), "8"); });
        fromTools("CmdEQ", "admin_eq2544", [](QDialog& form) { EXPECT_EQ(textOf(form, "A52"), "4"); });
        expectBoxes({});
    }

private:
    std::unique_ptr<app::Program> m_program;
    // Checks statements for as long as the test object lives. As the last member, it is destroyed
    // before the program.
    StatementWatch m_watch{expectReservedNamesBracketed};
};

TEST_P(Term, IsEnteredGradedPrintedAndFoundAgain)
{
    // A failed ASSERT inside `logIn` leaves only that function. The wrapper ends the whole test,
    // which would otherwise go on without a window.
    ASSERT_NO_FATAL_FAILURE(logIn());
    setScheme();
    typeAndScanUnit1();
    loadUnit3AndTypeTheTests();
    enterExaminations();
    rate();
    recordAbsences();
    computeGradesAndTScores();
    printRecord();
    screenAPupil();
    repair();

    // Starts a new program, so the checks that follow see what was saved and not what the first
    // one still had in memory.
    ASSERT_NO_FATAL_FAILURE(logIn());
    expectTheFormsShowTheTerm();
    expectTheFileHoldsTheTerm();
}

INSTANTIATE_TEST_SUITE_P(Engines, Term, testing::Values(Engine::Embedded, Engine::Odbc),
                         [](const auto& info) { return info.param == Engine::Odbc ? "Odbc" : "Embedded"; });

} // namespace
} // namespace quillery::test
