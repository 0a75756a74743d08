/*
 * Drives the score dialog end to end: each test puts marks into a temporary record, clicks one of
 * the calculation buttons, and compares both the visible grid and the figures written to SUBJECTS.
 * Marks must be stored before the button is clicked, since that click reads them. The dialog runs
 * inside inForm, so checks on the grid belong in its callback, while stored figures can also be
 * read after it closes. Failures surface as dialog titles, which the tests collect in order.
 */
#include "platform/files.h"
#include "reports/t_score_form.h"
#include "sample/record.h"
#include "support/grids.h"
#include "support/other_programs.h"
#include "support/record_test.h"

#include <QDir>
#include <QTableView>

#include <gmock/gmock.h>

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The expected figures were worked out with Python's statistics module.
class TScoreForm : public RecordTest {
protected:
    using RecordTest::RecordTest;

    // Positions of the columns in Grid1, counted from 0. Remark is set to 9 because two further
    // columns, 7 and 8, lie between Fourth and it; the exported heading NO, ID, Names, CL1 to CL6,
    // Remark has the same order.
    enum Section { Number, Id, Names, First, Second, Third, Fourth, Remark = 9 };

    // The callback is registered first because run() opens the dialog that it is meant for.
    void inForm(const std::function<void(QDialog&)>& use)
    {
        dialogs.inForm("ledraii_tcalculation", use);
        reports::TScoreForm(session, nullptr).run();
    }

    static QStringList shown(QDialog& form, Section section) { return gridColumn(form, section, "Grid1"); }

    /// For the pupils from "00101" on; the others have no mark.
    static void setMarks(Connection& record, const QString& column, const QList<int>& marks)
    {
        // All six pupils are written each time, so a short list also clears what an earlier call
        // left: {4} gives "00101" a 4 and sets "00102" to "00106" to null. A seventh mark would be
        // ignored.
        for (int index = 0; index < 6; ++index) {
            EXPECT_TRUE(
                record.update("UPDATE TRANSCRIPTS SET " + column + " = ? WHERE ID = ?",
                              {index < marks.size() ? marks[index] : QVariant(), "00" + QString::number(101 + index)}));
        }
    }

    void setTests(const QList<int>& before, const QList<int>& after)
    {
        setMarks(session.connection(), "PreTest", before);
        setMarks(session.connection(), "PostTest", after);
    }

    // Reads the first SUBJECTS row and joins the values with spaces in the order asked for, so one
    // string checks several columns. A column without a value contributes an empty text.
    QString figures(const QString& columns) const
    {
        const Row subject = stored("SELECT " + columns + " FROM SUBJECTS")[0];
        QStringList texts;
        for (const QString& column : subject.columns())
            texts << subject.text(column);
        return texts.join(' ');
    }

    QString makeEarlierYear(const RecordOptions& options)
    {
        return *sample::makeRecord(recordFolder(), session.cipher, options);
    }

    QString spreadsheet(const QString& prefix) const
    {
        return recordFolder() + '/' + prefix + "ค21101_312567_1_101.XLS";
    }
};

class FilledTScoreForm : public TScoreForm {
protected:
    FilledTScoreForm() : TScoreForm({.pupils = 30, .roomSize = 30, .filled = true}) {}
};

TEST_F(FilledTScoreForm, IsTidyAndPrintsEachCalculationWithItsSummary)
{
    // Command3 compares with the year before, so a 2566 record has to exist before the form opens.
    makeEarlierYear({.pupils = 28, .roomSize = 30, .filled = true, .schoolYear = 2566});
    inForm([&](QDialog& form) {
        // With nothing calculated yet there is no table to print, and no job may come out.
        click(form, "CmdPrint");
        EXPECT_THAT(printed.takeLayouts(), IsEmpty());
        for (const auto& [button, layout] :
             {std::pair{"Command1", "ledra_ttest"}, {"Command2", "ledra_tscore1"}, {"Command3", "ledra_tscore2"}}) {
            click(form, button);
            click(form, "CmdPrint");
            const PrintJob job = printed.takeOne();
            EXPECT_EQ(job.report.layout, layout);
            EXPECT_TRUE(job.text.contains(pupil("00130").lastName));
            EXPECT_TRUE(job.text.contains(shown(form, Names).last()));
            // The summary rows are at the end of a 30-pupil table, so the view is scrolled down
            // before its look is checked.
            find<QTableView>(form, "Grid1").scrollToBottom();
            expectTidy(form, QString("ledraii_tcalculation-") + button);
        }
    });
}

TEST_F(TScoreForm, TheTTestPairsOnlyPupilsWithBothMarksAndLeavesTheFullMarksAlone)
{
    // The sixth pupil has -1 before and 20 after, so the pair is dropped. The other five differ by
    // 7, 4, 6, 7 and 2, whose squares add up to 154; with the sum of differences 26, t = 26 /
    // sqrt((5 * 154 - 26 * 26) / 4) = 5.363.
    setTests({4, 6, 9, 5, 7, -1}, {11, 10, 15, 12, 9, 20});
    inForm([&](QDialog& form) {
        click(form, "Command1");
        EXPECT_THAT(shown(form, Fourth).first(6), ElementsAre("49", "16", "36", "49", "4", "154"));
        EXPECT_EQ(shown(form, Remark)[4], "2-2");
        EXPECT_THAT(shown(form, Names).sliced(5),
                    ElementsAre("SUM", "ค่าเฉลี่ยเลขคณิต  PreTest=6.20  PostTest=11.40",
                                "ค่าเบี่ยงเบนมาตรฐาน PreTest=1.924  PostTest=2.302", "T-TEST = 5.363",
                                "T-DISTRIBUTION = 2.132  Alpha = 0.05", "สรุป ผลสัมฤทธิ์ทางการเรียนหลังเรียนสูงกว่าก่อนเรียน"));
    });
    // PreTest and PostTest in SUBJECTS are the full marks, and must still be 20 after the
    // calculation has stored its own figures beside them.
    EXPECT_EQ(figures("SDPreTest, SDPostTest, T_Test, T_Distribution, T_Comment, PreTest, PostTest"),
              "1.924 2.302 5.363 2.132 ผลสัมฤทธิ์ทางการเรียนหลังเรียนสูงกว่าก่อนเรียน 20 20");
}

TEST_F(TScoreForm, TheTTestSaysWhenItCannotBeComputedAndStoresNothingOfOnePupil)
{
    inForm([&](QDialog& form) {
        // One pair leaves no spread to estimate: the grid shows 0.000, yet T_Test stays empty in
        // the record.
        setTests({4}, {9});
        click(form, "Command1");
        EXPECT_THAT(shown(form, Names).last(3), ElementsAre("T-TEST = 0.000", "T-DISTRIBUTION = 1.645  Alpha = 0.05",
                                                            "สรุป ผลสัมฤทธิ์ทางการเรียนหลังเรียนไม่สูงกว่าก่อนเรียน"));
        EXPECT_EQ(figures("T_Test"), "");

        // Every pupil gains exactly 5, so the differences have no variance and t would divide by
        // zero. Here, unlike with one pupil, a 0 and the explanation are stored.
        setTests({4, 6, 8}, {9, 11, 13});
        click(form, "Command1");
        EXPECT_EQ(shown(form, Names).last(), "สรุป ไม่สามารถคำนวณค่า T-Test ได้");
        EXPECT_EQ(figures("T_Test, T_Comment"), "0 ไม่สามารถคำนวณค่า T-Test ได้");
    });
}

TEST_F(TScoreForm, BothTestsAreScoredOnOneScale)
{
    // All 11 valid marks share one mean, 9.8182, and one standard deviation, 4.6651. A mark of 4
    // gives z = -1.2472, and T = 50 + 10z turns the 20 into 71.8250. The sixth pupil counts after
    // but not before, as nothing is paired here.
    setTests({4, 6, 9, 5, 7, -1}, {11, 10, 15, 12, 9, 20});
    inForm([&](QDialog& form) {
        click(form, "Command2");
        EXPECT_THAT(shown(form, Number).sliced(4, 8), ElementsAre("5", "1", "2", "3", "4", "5", "6", ""));
        EXPECT_EQ(shown(form, Second)[0], "-1.2472");
        EXPECT_THAT(shown(form, Third).sliced(10), ElementsAre("71.8250", "6.2000", "12.8333", "1.9235", "4.0702",
                                                               "42.2442", "56.4632", "14.2190", "33.6590"));
    });
    EXPECT_EQ(figures("SDPreTest, SDPostTest, PreTScore, PostTScore, TScoreChange, TScorePChange"),
              "1.9235 4.0702 42.2442 56.4632 14.219 33.659");
}

TEST_F(TScoreForm, LastYearComesFromItsOwnFileAndAFallKeepsItsSign)
{
    // The -1 is left out, so three marks of last year and two of this year are pooled: mean 65,
    // standard deviation 11.1803. The averages 70 and 57.5 become 54.472 and 43.292, a change of
    // -11.18, or -20.5243 percent of the earlier score.
    setMarks(**Connection::openFile(makeEarlierYear({.schoolYear = 2566}), {}), "TotalMark", {80, 70, 60, -1});
    setMarks(session.connection(), "TotalMark", {50, 65});
    inForm([&](QDialog& form) {
        click(form, "Command3");
        EXPECT_THAT(shown(form, Remark).first(5), ElementsAre("2566", "2566", "2566", "2567", "2567"));
        EXPECT_THAT(shown(form, Third).first(5), ElementsAre("63.4160", "54.4720", "45.5280", "36.5840", "50.0000"));
        EXPECT_EQ(shown(form, Names).last(), "คะแนนทีเฉลี่ยของผลสัมฤทธิ์ทางการเรียนที่ลดลงร้อยละ");
    });
    EXPECT_EQ(figures("oStudents, nStudents, oMean, nMean, oSD, nSD, oTScore, nTScore, nTScoreChange, nTScorePChange"),
              "3 2 70 57.5 10 10.6066 54.472 43.292 -11.18 -20.5243");
    // The earlier year is opened in the slot after the session's own connection, which must be
    // closed again afterwards.
    EXPECT_FALSE(session.connections[session.nConnHandle + 1].isOpen());
}

TEST_F(TScoreForm, AFileFromBefore2556HasAnotherNameAndPlainNames)
{
    const QString path = recordFolder() + "/ค21101_312555_1_101.accdb";
    ASSERT_TRUE(QFile::rename(makeEarlierYear({.filled = true, .schoolYear = 2555}), path));
    // The names are stored in plain text, so the form has to show them unchanged instead of
    // deciphering them.
    ASSERT_TRUE((*Connection::openFile(path, {}))
                    ->update("UPDATE STUDENTS SET PREFIX = 'นาย', FIRSTNAME = 'สมชาย', LASTNAME = 'ใจดีมาก'"));
    setMarks(session.connection(), "TotalMark", {50, 65});
    inForm([&](QDialog& form) {
        typeInto(form, "OldEDBE", "2555");
        click(form, "Command3");
        EXPECT_EQ(shown(form, Names).value(0), "นายสมชาย  ใจดีมาก");
    });
}

TEST_F(TScoreForm, AFileThatIsMissingOrOutsideTheFolderLeavesTheGridAsItIs)
{
    setTests({4, 6}, {9, 12});
    // A real record outside the record folder, and below a file with a proper name that is no
    // database, give the two attempts different reasons to fail.
    ASSERT_TRUE(sample::makeRecord(programFolder(), session.cipher, {.filled = true, .schoolYear = 2566}));
    ASSERT_TRUE(writeText(recordFolder() + "/ค21101#312560#1#101.accdb", "no database"));
    inForm([&](QDialog& form) {
        click(form, "Command1");
        typeInto(form, "OldCode", "../ค21101");
        click(form, "Command3");
        typeInto(form, "OldCode", "ค21101");
        typeInto(form, "OldEDBE", "2560");
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeTitles(),
                    ElementsAre("DataBase Not Found ?", "Ravels51 Module Er-3C", "Connect Database Fail"));
        // The T test of two pupils still stands: their rows are 0 and 1, and SUM follows. The
        // print button's tip must still name that table too.
        EXPECT_EQ(shown(form, Names).value(2), "SUM");
        EXPECT_EQ(find(form, "CmdPrint").toolTip(), "T Test");
    });
}

TEST_F(TScoreForm, SavesTheGridWithItsEditsAndNeverAnEmptyTableOverIt)
{
    setTests({4, 6}, {9, 12});
    inForm([&](QDialog& form) {
        click(form, "Command2");
        clickCell(form, 0, First, "Grid1");
        type("17\n");
        click(form, "Rbutton3");
        EXPECT_EQ(dialogs.takeMessages().at(0).text,
                  "ตารางการคำนวณ T Score บันทึกเป็น " + spreadsheet("TSCORE_").chopped(4));

        // Marks from which no table can be made. Each must empty the grid, and the save click
        // after it must add no second dialog and leave the first spreadsheet in place.
        const std::pair<QList<int>, QList<int>> refused[] = {{{0, 0}, {9, 12}}, {{4}, {9, 12}}, {{5, 5}, {5, 5}}, {}};
        for (const auto& [before, after] : refused) {
            setTests(before, after);
            click(form, "Command2");
            click(form, "Rbutton3");
            EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Calculation Fail ?"));
            EXPECT_THAT(shown(form, Names), IsEmpty());
        }
    });
    const QStringList lines = *readLines(resavedByLibreOffice(spreadsheet("TSCORE_"), "csv"));
    // One heading, two rows for each of the two tests, and eight summary rows.
    ASSERT_EQ(lines.size(), 1 + 4 + 8);
    EXPECT_EQ(lines[0], R"("NO","ID","Names","CL1","CL2","CL3","CL4","CL5","CL6","Remark")");
    // The typed 17 is saved, but the scores beside it still come from the original 4: (4 - 7.75) /
    // 3.5 = -1.0714, hence 39.286.
    EXPECT_TRUE(lines[1].endsWith(R"(,17,-1.0714,39.286,0,0,0,"PreTest")")) << lines[1];
}

TEST_F(TScoreForm, EveryFailureIsShown)
{
    setTests({4, 6}, {9, 12});
    failUpdatesOf("SUBJECTS");
    // A folder with the spreadsheet's name keeps the file from being written.
    QDir().mkpath(spreadsheet("TSCORE_"));
    inForm([&](QDialog& form) {
        for (const char* button : {"Command1", "Command2", "Rbutton3"})
            click(form, button);
        dropTable("TRANSCRIPTS");
        click(form, "Command1");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(dialogs.takeTitles(),
                ElementsAre("Error ?", "Error ?", "Save Table to Excel Fail", "Register Table Fail"));
}

} // namespace
} // namespace quillery::test
