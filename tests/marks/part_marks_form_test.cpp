/*
 * Drives the part-marks form with scripted clicks, keys and dialogs, then compares its grid, its
 * message boxes and the database with expected values. A test hands a lambda to inForm or inUnit,
 * which register it and then run the form, so the steps happen while the form is open and checks
 * after the call see what was left in the tables. A mark column has to be opened through its
 * button before typing counts. Expected totals are the sub-marks scaled to the part's full mark,
 * with halves rounded up. Messages gather in the shared dialogs object until a take call empties
 * it.
 */
#include "marks/part_marks_test.h"

#include "foundation/controls/photo_box.h"
#include "marks/messages.h"
#include "platform/files.h"
#include "platform/status_popup.h"

#include <QApplication>
#include <QBuffer>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PartMarks = PartMarksTest;

const QString kUnit1 = "หน่วยที่ 01";
const QString kUnit2 = "หน่วยที่ 02";
const QString kUnit3 = "หน่วยที่ 03";

// The closing message of a save for the fixture's subject code. The numbers count pupils, not
// table writes: a pupil whose first table was written but whose second failed counts once, as
// failed.
Message summary(int saved, int failed)
{
    return task_messages::saveSummary.with("ค21101", saved, failed);
}

// OColS alone is refused; the click on lblSumX has to come first, and it has to be repeated once
// another column has been opened.
void openTotal(QDialog& form)
{
    click(form, "lblSumX");
    click(form, "OColS");
}

// Forty pupils in one room, enough rows for the grid to need scrolling.
class FullRoom : public PartMarksTest {
protected:
    FullRoom() : PartMarksTest({.pupils = 40, .roomSize = 40}) {}
};

TEST_F(FullRoom, IsMarkedSummedAndSavedWithTheKeyboardAlone)
{
    QStringList expected;
    inForm("ledra3_markunit", [&](QDialog& form) {
        choose(form, "aUnit", kUnit1);
        type("\n");
        // seat % 11 runs through 0 to 10, so each whole mark from nothing to the full 10 is typed
        // at least once.
        for (int seat = 0; seat < 40; ++seat)
            type(QString::number(seat % 11) + '\n');
        press(Qt::Key_Home);
        while (!find(form, "OCol2").hasFocus())
            press(Qt::Key_Backtab);
        type("\n");
        for (int seat = 0; seat < 40; ++seat) {
            type("10\t");
            // Both columns and the unit are out of 10, so the total is the mean of the two marks
            // with halves rounded up. Seat 1 has 1 and 10, mean 5.5, and (1 + 11) / 2 gives 6;
            // seat 0 has 0 and 10, and 11 / 2 gives 5 in integer division.
            expected << QString::number((seat % 11 + 11) / 2);
        }
        // Tab after the last seat must land on the sum button, because the next Enter presses
        // whatever has the focus. A failed ASSERT leaves this lambda only, so the checks after
        // inForm still run.
        ASSERT_TRUE(find(form, "CmdSUM").hasFocus());
        type("\n");
        expectTidy(form, "ledra3_markunit");
        type("\t\n");
        EXPECT_TRUE(find(form, "aUnit").hasFocus());
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(40, 0)));
    EXPECT_EQ(storedMarks("UM01"), expected);
    EXPECT_EQ(storedMarks("UM01_2"), QStringList(40, "10"));
}

TEST_F(PartMarks, EveryVariantOpensAndSaves)
{
    // Rows that leave out flagTip expect an empty tooltip on USXX.
    const struct {
        QString name, entry, column, flagTip;
    } variants[] = {{"ledra3_markunit", kUnit1, "UM01"},
                    {"ledra2_markunit", kUnit1, "UM01", "คำนวณผลการเรียนใหม่เมื่อจัดเก็บ"},
                    {"ledra2_markunite", "Unit 01", "UM01"},
                    {"ledra3_markmidtermfinal", "กลางภาค", "MidtermMark"},
                    {"ledra2_markmidtermfinal", "กลางภาค", "MidtermMark"}};
    int mark = 0;
    for (const auto& variant : variants) {
        // Several variants write UM01, so the mark has to differ each time. With a repeated mark a
        // later variant would find its values already stored, and the check could not tell a
        // working save from none.
        const QString typed = QString::number(++mark);
        inForm(variant.name, [&](QDialog& form) {
            EXPECT_EQ(find(form, "USXX").toolTip(), variant.flagTip) << variant.name;
            choose(form, "aUnit", variant.entry);
            for (const char* button : {"OCol1", "OCol2"}) {
                click(form, button);
                type(typed);
            }
            click(form, "CmdSUM");
            click(form, "CopyShow");
            expectTidy(form, variant.name + "-fill");
            click(form, "CmdSave");
        });
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(1, 0))) << variant.name;
        // For UM01 two equal marks out of 10 are scaled to a unit worth 10, which gives the mark
        // back: 3 and 3 make 3. The midterm part comes out as the plain sum, so 4 and 4 make 8.
        EXPECT_EQ(storedMarks(variant.column)[0], QString::number(variant.column == "UM01" ? mark : 2 * mark));
    }
}

TEST_F(PartMarks, OffersThePartsThatHaveAFullMarkAndListsOnlyThisTeachersStudyingPupils)
{
    // A missing full mark and a full mark of 0 both drop a unit from the list. UnitMark = 0 must
    // not matter here, since the entries depend on each part's own full mark.
    change("UPDATE SUBJECTS SET UM02 = NULL, UM04 = 0, UnitMark = 0");
    inForm("ledra3_markunit", [&](QDialog& form) {
        EXPECT_THAT(entriesOf(form, "aUnit"), ElementsAre("PreTest", kUnit1, kUnit3, "PostTest"));
        EXPECT_EQ(textOf(form, "aUnit"), "");
        EXPECT_THAT(gridHeaders(form, Sub5, Total), ElementsAre("xx", "xx"));

        choose(form, "aUnit", kUnit1);
        EXPECT_THAT(gridColumn(form, Id), ElementsAre("00101", "00102", "00103", "00104", "00105", "00106"));
        EXPECT_EQ(gridColumn(form, Name)[0], pupil("00101").firstName + "  " + pupil("00101").lastName);
        EXPECT_THAT(gridHeaders(form, Sub1, Total), ElementsAre("10", "10", "0", "0", "0", "10"));
        // Choosing a part locks the choice, and saving stays disabled while nothing has been
        // entered.
        EXPECT_FALSE(find(form, "aUnit").isEnabled());
        EXPECT_FALSE(find(form, "CmdSave").isEnabled());
    });
    inForm("ledra3_markmidtermfinal",
           [](QDialog& form) { EXPECT_THAT(entriesOf(form, "aUnit"), ElementsAre("กลางภาค", "ปลายภาค")); });
}

TEST_F(PartMarks, AMarkOutOfRangeKeepsTheFocusAndHoldsBackEveryButton)
{
    inUnit(kUnit2, [](QDialog& form) {
        click(form, "OCol1");
        // Unit 2's first column is worth 5, so 6 is the first whole mark too high. The keys, the
        // cell click and the buttons that follow each try to get away from a refused entry.
        type("6\n");
        EXPECT_EQ(statusText(), "กรอกคะแนนในช่วง 0 ถึง 5");
        type("-1");
        press(Qt::Key_Down);
        click(form, "CmdSUM");
        EXPECT_EQ(statusText(), "กรอกคะแนนในช่วง 0 ถึง 5");
        clickCell(form, 3, Sub1);
        click(form, "CmdExit");
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(find(form, "CmdSave").isEnabled());

        // Typing replaces the refused text, so 5 is accepted and Enter moves on to the second
        // pupil. The 9 there is dropped by Escape, and a second Escape must not close the form.
        type("5\n9");
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        EXPECT_THAT(gridColumn(form, Sub1), ElementsAre("5", "", "", "", "", ""));
    });
}

TEST_F(PartMarks, AHalfMarkIsRefusedAndNotTakenForTenTimesAsMuch)
{
    inUnit(kUnit1, [](QDialog& form) {
        click(form, "OCol1");
        // The range check alone would not catch these. With the separator dropped, "0.5" and ",5"
        // would read as 5 and "1.0" as 10, all within -1 to 10.
        for (const char* fraction : {"0.5\n", "1.0\n", ",5\n"}) {
            type(fraction);
            EXPECT_EQ(statusText(), "กรอกคะแนนในช่วง -1 ถึง 10") << fraction;
            press(Qt::Key_Escape);
        }
        EXPECT_EQ(gridColumn(form, Sub1).join(""), "");
    });
}

TEST_F(PartMarks, APadsHotKeyIsNoMark)
{
    inUnit(kUnit1, [](QDialog& form) {
        click(form, "OCol1");
        // With Alt held, a digit must not reach the cell. A leaked 4 would mark the first pupil,
        // and a leaked 0 would turn the second pupil's 1 into 10, which the range would accept.
        press(Qt::Key_4, Qt::AltModifier);
        type("\n1");
        press(Qt::Key_0, Qt::AltModifier);
        type("\n");
        EXPECT_THAT(gridColumn(form, Sub1), ElementsAre("", "1", "", "", "", ""));
    });
}

TEST_F(FullRoom, ARefusedMarkCannotBeScrolledOutOfSight)
{
    inUnit(kUnit1, [](QDialog& form) {
        const auto& grid = find<QTableView>(form, "GridX");
        const auto topRowAfterWheel = [&grid] {
            // A downward wheel step sent straight to the viewport; the row at its top edge then
            // tells whether the grid moved.
            QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid.viewport(), &wheel);
            return grid.rowAt(0);
        };
        click(form, "OCol1");
        type("99");
        EXPECT_EQ(topRowAfterWheel(), 0);
        // Replaces the refused 99 with a mark in range, after which the same wheel step has to
        // scroll.
        type("9");
        EXPECT_GT(topRowAfterWheel(), 0);
        EXPECT_EQ(gridColumn(form, Sub1)[0], "9");
    });
}

TEST_F(PartMarks, OneColumnIsOpenAtATimeAndTheTotalOnlyOnRequest)
{
    inUnit(kUnit1, [](QDialog& form) {
        // No column is open yet, so clicking a cell and typing must enter nothing; the empty Sub1
        // at the end proves that the 1 was lost.
        clickCell(form, 0, Sub1);
        type("1\n");
        // OCol3 has a full mark of 0 in this unit, and the total has not been asked for through
        // lblSumX.
        for (const char* refused : {"OCol3", "OColS"})
            click(form, refused);
        EXPECT_EQ(textOf(form, "lblSub"), "");

        press(Qt::Key_Home);
        openTotal(form);
        EXPECT_EQ(textOf(form, "lblSub"), "S");
        click(form, "OCol2");
        // Opening OCol2 used up the earlier request for the total, so OColS is refused again and
        // column 2 stays open.
        click(form, "OColS");
        EXPECT_EQ(textOf(form, "lblSub"), "2");
        // Neither a click in Sub1 nor the Left key leaves the open column: the -1 typed next lands
        // in Sub2 of the first row.
        clickCell(form, 4, Sub1);
        press(Qt::Key_Home);
        press(Qt::Key_Left);
        type("-1\n");
        EXPECT_EQ(gridColumn(form, Sub1).join(""), "");
        EXPECT_EQ(gridColumn(form, Sub2)[0], "-1");
    });
}

TEST_F(PartMarks, SavingWritesWhatWasEnteredAndNeverErasesByAccident)
{
    change("UPDATE TRANSCRIPTS SET UM01 = 8 WHERE ID IN ('00102', '00104')");
    change("UPDATE TRANSCRIPTS2 SET um01_1 = 7, um01_2 = 0 WHERE ID IN ('00101', '00103', '00104')");
    QStringList remarks;
    inUnit(kUnit1, [&](QDialog& form) {
        click(form, "OCol2");
        // Enter alone keeps the first pupil's stored 0, the next two get 5 and -1, and Delete
        // empties the fourth pupil's mark.
        type("\n5\n-1\n");
        press(Qt::Key_Delete);
        click(form, "CmdSUM");
        // The remarks have to be read while the message is up, because the column is blank again
        // once the save has finished.
        dialogs.whileShown = [&](const Message&) { remarks = gridColumn(form, Remark); };
        click(form, "CmdSave");
        EXPECT_EQ(gridColumn(form, Remark).join(""), "");
    });
    // OK1 stands for a write to TRANSCRIPTS alone. Where TRANSCRIPTS2 was written as well, or on
    // its own, OK2 is what remains.
    EXPECT_THAT(remarks, ElementsAre("OK1", "OK2", "OK2", "OK2", "", ""));
    // The first total is (7 + 0) of 20 scaled to 10, so 3.5 becomes 4. The second and fourth
    // pupils lack one sub-mark, so their stored 8 survives the sum. A -1 in one column makes the
    // total -1.
    EXPECT_THAT(storedMarks("UM01"), ElementsAre("4", "8", "-1", "8", "", ""));
    EXPECT_THAT(storedMarks("UM01_2"), ElementsAre("0", "5", "-1", "", "", ""));
    EXPECT_EQ(storedValue("SELECT TimeStamps FROM TRANSCRIPTS2 WHERE ID = '00102'").toString().size(), 17);
}

TEST_F(PartMarks, AFailedRowIsReportedAndDoesNotUndoTheOthers)
{
    inUnit(kUnit1, [&](QDialog& form) {
        for (const char* button : {"OCol1", "OCol2"}) {
            click(form, button);
            press(Qt::Key_Home);
            type("4\n4\n4\n4\n");
        }
        click(form, "CmdSUM");
        // Each of the first three pupils fails differently: on the first table, on the second
        // table, and because the row has moved to another teacher since the form read it. The
        // bracketed number in a title names the table, the last number counts the failures so far.
        failUpdatesOf("TRANSCRIPTS", "OLD.ID = '00101'");
        failUpdatesOf("TRANSCRIPTS2", "OLD.ID = '00102'");
        change("UPDATE TRANSCRIPTS SET TeacCode = '102' WHERE ID = '00103'");
        click(form, "CmdSave");
    });
    const auto messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].title, "[1] บันทึกล้มเหลว 1");
    EXPECT_TRUE(messages[0].text.contains("UPDATE"));
    EXPECT_EQ(messages[1].title, "[2] บันทึกล้มเหลว 2");
    EXPECT_EQ(messages[2].title, "[1] บันทึกล้มเหลว 3");
    EXPECT_EQ(messages[3], summary(1, 3));
    // Pupil 00102 keeps the total written before the second table failed. Pupil 00101 gets no
    // sub-marks either, since the first table failed.
    EXPECT_THAT(storedMarks("UM01"), ElementsAre("", "4", "", "4", "", ""));
    EXPECT_THAT(storedMarks("UM01_1"), ElementsAre("", "", "", "4", "", ""));
}

TEST_F(PartMarks, AFailedCommitCountsEveryRowAsFailedAndKeepsTheEdits)
{
    inUnit(kUnit3, [&](QDialog& form) {
        openTotal(form);
        // The 8 has no Enter after it; the click on CmdSave has to take it in.
        type("9\n8");
        failCommits();
        click(form, "CmdSave");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 2)));
        EXPECT_EQ(storedMarks("UM03").join(""), "");

        stopFailing();
        // Nothing is typed again, so this save succeeds only if the failed commit left both edits
        // marked as unsaved.
        click(form, "CmdSave");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0)));
    });
    EXPECT_THAT(storedMarks("UM03"), ElementsAre("9", "8", "", "", "", ""));
}

TEST_F(PartMarks, RevertingAsksOnlyWhenThereIsSomethingToLose)
{
    inUnit(kUnit1, [&](QDialog& form) {
        click(form, "CmdRevert");
        EXPECT_THAT(dialogs.takeMessages(), IsEmpty());
        click(form, "OCol1");
        type("3");
        click(form, "CmdRevert");
        // One pupil's mark has changed, hence the 1. With no answer set beforehand the question
        // leaves the 3 in place.
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(task_messages::confirmRevert.with(1)));
        EXPECT_EQ(gridColumn(form, Sub1)[0], "3");
        dialogs.answer(Answer::Yes);
        click(form, "CmdRevert");
        EXPECT_EQ(gridColumn(form, Sub1)[0], "");
        EXPECT_TRUE(find(form, "aUnit").isEnabled());
    });
}

TEST_F(PartMarks, AfterTheRegisterThePartIsReloadedOrDroppedWhenItIsGone)
{
    inUnit(kUnit2, [&](QDialog& form) {
        dialogs.inForm("ledra3_curriculumn", [&](QDialog&) {
            EXPECT_FALSE(form.isVisible());
            // Unit 1 drops out of the list, which moves unit 2 up a place, so the part has to be
            // found again by its name and not by its position.
            change("UPDATE SUBJECTS SET UM01 = 0, UM02 = 25");
        });
        click(form, "Command21");
        EXPECT_EQ(textOf(form, "aUnit"), kUnit2);
        EXPECT_THAT(gridHeaders(form, Total, Total), ElementsAre("25"));

        dialogs.inForm("ledra3_curriculumn", [&](QDialog&) { change("UPDATE SUBJECTS SET UM02 = 0"); });
        click(form, "Command21");
        EXPECT_EQ(textOf(form, "lblUnit"), "-");
        EXPECT_THAT(gridColumn(form, Id), IsEmpty());
        EXPECT_TRUE(find(form, "aUnit").isEnabled());
    });
}

TEST_F(PartMarks, ASchemeSavedInTheRegisterShowsAtOnce)
{
    inUnit(kUnit2, [&](QDialog& form) {
        dialogs.inForm("ledra3_curriculumn", [](QDialog& subject) {
            auto& pages = find<QTabWidget>(subject, "Pages");
            pages.setCurrentIndex(1);
            typeInto(subject, "UM02", "25");
            pages.setCurrentIndex(2);
            typeInto(subject, "UM02_4", "8");
            click(subject, "cmdeditsave");
            click(subject, "Rbutton1");
        });
        click(form, "Command21");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Save Success..."));
        // The sub-marks now add up to 23 while the unit is worth 25: the two need not agree, and
        // each heading shows its own stored value.
        EXPECT_THAT(gridHeaders(form, Sub1, Total), ElementsAre("5", "5", "5", "8", "0", "25"));
    });
}

TEST_F(PartMarks, FillsTheTickedPupilsWithinTheChosenColumnsFullMark)
{
    change("UPDATE TRANSCRIPTS2 SET finalmark_2 = 0 WHERE ID IN ('00101', '00104')");
    change("UPDATE TRANSCRIPTS2 SET finalmark_2 = 5 WHERE ID = '00105'");
    inForm("ledra3_markmidtermfinal", [](QDialog& form) {
        choose(form, "aUnit", "ปลายภาค");
        clickCell(form, 1, Tick);
        click(form, "CopyShow");
        QWidget& panel = find(form, "CopyContainer");
        click(panel, "Command6");
        clickCell(form, 2, Tick);
        EXPECT_EQ(find(panel, "lblMark").toolTip(), "");
        choose(panel, "sUnit", "หน่วยย่อย1");
        EXPECT_EQ(find(panel, "lblMark").toolTip(), "40");
        typeInto(panel, "UnitMark", "30\t");
        // The 30 was fine for a column worth 40 but exceeds the 20 of this one, so the fill has to
        // check the mark again when it runs.
        choose(panel, "sUnit", "หน่วยย่อย2");
        EXPECT_EQ(find(panel, "lblMark").toolTip(), "20");
        click(panel, "Command3");
        EXPECT_EQ(statusText(), "กรอกคะแนนในช่วง 0 ถึง 20");

        typeInto(panel, "UnitMark", "12");
        click(panel, "Re_Place");
        click(panel, "Command3");
        EXPECT_FALSE(panel.isVisible());
        // After one click on Re_Place the fill changes only a 0: pupil 00104 goes from 0 to 12,
        // while the 5 and the empty marks stay.
        EXPECT_THAT(gridColumn(form, Sub2), ElementsAre("0", "", "", "12", "5", ""));

        click(form, "CopyShow");
        click(panel, "Re_Place");
        click(panel, "Command3");
        // The second click on Re_Place lifts that limit. No mark was typed since the panel
        // reopened, so 0 goes in over the 12, the 5 and the empty marks alike.
        EXPECT_THAT(gridColumn(form, Sub2), ElementsAre("0", "", "0", "0", "0", "0"));
        EXPECT_EQ(gridColumn(form, Sub1).join(""), "");
    });
}

TEST_F(PartMarks, LoadsAMarkFileIntoTheOpenColumn)
{
    change("UPDATE TRANSCRIPTS2 SET um01_2 = 3");
    const QString path = recordFolder() + "/Untitled.Csv";
    // Line endings are mixed on purpose, and the last line has a field too many.
    ASSERT_TRUE(writeText(path, "ID,Mark\n00101,7.5\n00102,ขส\n00103,10.2\r\n00104,-5\n105,9\n00105,\n00106,-1,x"));
    inUnit(kUnit1, [&](QDialog& form) {
        // Without an open column there is nowhere to load to; the next attempt has a column but
        // picks a path that was not written.
        click(form, "Command7");
        click(form, "OCol2");
        dialogs.pick(path + ".csv");
        click(form, "Command7");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("AnswerSheet ?", "ตรวจสอบแฟ้ม ?"));

        dialogs.pick(path);
        click(form, "Command7");
        EXPECT_EQ(dialogs.fileRequests.back().title, "Select Mark File for UM2");
        // 7.5 is rounded to 8. 10.2 is refused although it would round to 10, so the limit applies
        // before rounding. Refused lines keep the stored 3, and a line without a mark enters 0.
        EXPECT_THAT(gridColumn(form, Sub2), ElementsAre("8", "3", "3", "3", "0", "-1"));
        EXPECT_THAT(gridColumn(form, Remark), ElementsAre("", "[ขส] X", "10.2 มากเกิน", "[-5] X", "", ""));
    });
}

TEST_F(PartMarks, AClickInTheOpenColumnShowsThePupilWhoHasAPhoto)
{
    QImage photo(3, 4, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QBuffer bytes;
    photo.save(&bytes, "PNG");
    change("UPDATE STUDENTS SET StudImage = NULL");
    change("UPDATE STUDENTS SET StudImage = ? WHERE ID = '00102'", {bytes.data()});
    inUnit(kUnit1, [&](QDialog& form) {
        clickCell(form, 1, Sub1);
        EXPECT_EQ(textOf(form, "StudentName"), ">>");
        click(form, "OCol1");
        clickCell(form, 1, Sub1);
        // The third pupil has no photo, so the click leaves the name and picture of 00102 on show.
        clickCell(form, 2, Sub1);
        EXPECT_TRUE(textOf(form, "StudentName").contains(pupil("00102").firstName + "  " + pupil("00102").lastName));
        EXPECT_EQ(find<PhotoBox>(form, "Image1").picture().size(), photo.size());
    });
}

TEST_F(PartMarks, ATableThatCannotBeReadClosesTheFormWithItsOwnMessage)
{
    inForm("ledra3_markunit", [&](QDialog& form) {
        // US01 belongs to unit 1, so unit 2 can still be read further down and get as far as the
        // missing TRANSCRIPTS2.
        change("ALTER TABLE SUBJECTS DROP COLUMN US01");
        choose(form, "aUnit", kUnit1);
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Subjects Table Fail"));
    EXPECT_TRUE(readText(programFolder() + "/SQLERROR.TXT")->contains("US01"));

    dropTable("TRANSCRIPTS2");
    inUnit(kUnit2, [](QDialog& form) { EXPECT_FALSE(form.isVisible()); });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Register Table Fail"));

    // The damages add up and their order matters: each new one is reported in place of those
    // before it, so it must sit earlier in the form's reading order. The form is run without a
    // lambda because it fails while opening.
    const std::pair<const char*, const char*> damages[] = {{"DELETE FROM SUBJECTS2", "Subjects2 Fail"},
                                                           {"DROP TABLE SUBJECTS", "Subjects Fail"},
                                                           {"DROP TABLE tabgradequality", "Quality Garde Fail"}};
    for (const auto& [damage, title] : damages) {
        change(damage);
        marks::PartMarksForm(marks::partMarksVariant("ledra3_markunit"), session, nullptr).run();
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre(title));
    }
}

} // namespace
} // namespace quillery::test
