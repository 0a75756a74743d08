/*
 * Drives the SDQ form by keyboard and mouse, then compares what it shows with what the SDQ table
 * holds. The tests work inside the callback of `inSdq`, which makes the table before it opens the
 * form. Stored values are read back through `storedOf`, so a save is judged by the pupil's row and
 * not by the screen. Tests that switch a fault on have to call `stopFailing` before they can
 * expect a save or an import to succeed.
 */
#include "foundation/controls/photo_box.h"
#include "screening/screening_test.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace quillery::test {
namespace {

using testing::ElementsAre;

class SdqForm : public ScreeningTest {
protected:
    SdqForm() : ScreeningTest({.photos = true}) {}
};

TEST_F(SdqForm, ThreeCopiesAreTypedAndSavedWithoutTheMouse)
{
    const QString own = QString("31113").repeated(5);
    const QString teachers = QString("13113").repeated(5);
    inSdq([&](QDialog& form) {
        const auto nextPage = [] { press(Qt::Key_Tab, Qt::ControlModifier); };
        type(own);
        nextPage();
        type("21343111");
        nextPage();
        type(teachers);
        nextPage();
        // Six keys fill the eight impact columns of the teacher's copy: 223114 is stored as
        // 22301104, so the fourth and the seventh column are passed over and stay 0.
        type("223114");
        EXPECT_EQ(focusName(), "Gbutton1");
        type("\n");
        expectTidy(form, "admin_sdq2544_impact");

        // Going back from 00101 stays on 00101: the second save below lands in that pupil's SDQ12.
        click(form, "Bbutton1");
        EXPECT_EQ(textOf(page(form, 1), "Q07"), "07. ข้อความตัวอย่างเกี่ยวกับพฤติกรรมข้อที่ 7");
        EXPECT_EQ(textOf(page(form, 1), "S1"), "8");
        EXPECT_EQ(textOf(page(form, 1), "R1"), "มีปัญหา");
        EXPECT_EQ(findWidget(page(form, 1), "R1").palette().windowText().color(), QColor(255, 0, 0));
        EXPECT_EQ(findWidget(page(form, 1), "R5").palette().windowText().color(), QColor(0, 0, 128));
        EXPECT_EQ(textOf(page(form, 2), "BX"), "4");
        EXPECT_EQ(textOf(page(form, 3), "A02"), "3");
        expectTidy(form, "admin_sdq2544");

        choose(form, "sTimes", "2");
        typeInto(page(form, 1), "A01", "2");
        click(form, "Gbutton1");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
    EXPECT_EQ(storedOf("SDQ", "00101", "SSide2 SSide5 TSide2 TSide SQX SQMean TQ42 TQ5 TQX"),
              "2 10 8 14 4 มีปัญหา 1 4 1");
    EXPECT_EQ(storedOf("SDQ", "00101", "Mean1 Mean2 Mean3 Mean Mean5 Side"), "มีปัญหา มีปัญหา ปกติ มีปัญหา ไม่มีจุดแข็ง 0");
    // Each copy is a letter and 33 digits, 25 answers and 8 for the impact page, so the text has
    // 102 characters. The third copy was not touched and is all zeros.
    const QString history = 'S' + own + "21343111T" + teachers + "22301104A" + QString(33, '0');
    EXPECT_EQ(storedOf("SDQ", "00101", "SDQ11"), history);
    // Only A01 changed between the two saves, from 3 to 2, so the second text differs from the
    // first in the one character after the S. SDQ11 must keep the first text.
    EXPECT_EQ(storedOf("SDQ", "00101", "SDQ12"), "S2" + history.mid(2));
}

TEST_F(SdqForm, LongItemsAreShownWhole)
{
    change("UPDATE tabqsdq SET StrSDQ = ? WHERE xSDQ IN ('Q02', 'Q05', 'Q07', 'Q12', 'Q13', 'Q14', 'Q20')",
           {QString("ข้อความตัวอย่างที่ยาวกว่าปกติ ").repeated(4)});
    inSdq([](QDialog& form) { expectTidy(form, "admin_sdq2544_long_items"); });
}

TEST_F(SdqForm, ARefusedDigitStopsTheRowAndEveryButton)
{
    inSdq([&](QDialog& form) {
        // The 1 fills A01, the next two keys leave A02 at 0 and the focus in A03, and there the 4
        // is refused.
        type("1x 4");
        EXPECT_EQ(focusName(), "A03");
        EXPECT_EQ(dialogs.takeMessages().at(0).text, "บันทึกรหัส 1 2 และ 3 เท่านั้น");
        // The refused 4 is still in A03, so the save and the click on the ID box bring one message
        // each and nothing reaches the table.
        click(form, "Gbutton1");
        click(form, "ID");
        EXPECT_EQ(dialogs.takeMessages().size(), 2U);
        EXPECT_EQ(storedOf("SDQ", "00101", "S01"), "0");
        type("3");
        click(form, "Gbutton1");
        EXPECT_EQ(storedOf("SDQ", "00101", "S01 S02 S03"), "1 0 3");

        openPage(form, 6);
        type("5");
        EXPECT_EQ(dialogs.takeMessages().at(0).text, "บันทึกรหัส 1 2  3 และ 4 เท่านั้น");
        // A first impact answer of 1 switches B5 off. The next pupil must find it on again, or the
        // lock would carry over from one pupil to another.
        type("1");
        EXPECT_FALSE(findWidget(page(form, 6), "B5").isEnabled());
        click(form, "Bbutton2");
        EXPECT_TRUE(findWidget(page(form, 6), "B5").isEnabled());
    });
}

TEST_F(SdqForm, MovesBetweenPupils)
{
    inSdq([&](QDialog& form) {
        const auto& photo = find<PhotoBox>(form, "Image1");
        EXPECT_FALSE(photo.picture().isNull());
        type("3");
        click(form, "Bbutton2");
        EXPECT_EQ(textOf(form, "Names"), pupil("00102").fullName());
        EXPECT_EQ(textOf(page(form, 1), "A01"), "0");
        EXPECT_TRUE(photo.picture().isNull());

        click(form, "ID");
        type("00105\n");
        EXPECT_EQ(textOf(form, "LblNo"), "2-2");
        EXPECT_EQ(focusName(), "A01");
        click(form, "Bbutton2");
        click(form, "Bbutton2");
        EXPECT_EQ(session.dID, "00106");

        openPage(form, 3);
        auto& list = find<QComboBox>(form, "Combo4");
        list.showPopup();
        expectTidy(*list.view()->window(), "admin_sdq2544_list");
        list.hidePopup();
        // The choice is made on page 3, yet the focus has to end in A01 of page 1, ready for the
        // new pupil's first answer.
        choose(form, "Combo4", "00103");
        EXPECT_EQ(textOf(form, "ID"), "00103");
        EXPECT_TRUE(findWidget(page(form, 1), "A01").hasFocus());
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
}

TEST_F(SdqForm, AnUnknownIdKeepsTheTeacherInTheBoxUntilItIsCorrected)
{
    inSdq([&](QDialog& form) { expectAnUnknownIdToKeepTheFocus(form); });
    // The 3 typed during the test belongs in the ID box. A digit that slipped through to the
    // answers would show up here.
    EXPECT_EQ(storedOf("SDQ", "00101", "S01 S02 S03 S04"), "0 0 0 0");
}

TEST_F(SdqForm, AfterAnUnknownIdTheButtonsActOnThePupilShown)
{
    inSdq([&](QDialog& form) {
        type("3");
        expectTheButtonsToActOnThePupilShown(form);
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
    EXPECT_EQ(storedOf("SDQ", "00101", "S01"), "3");
}

TEST_F(SdqForm, AFailedSaveStoresNothingAndKeepsTheAnswers)
{
    inSdq([&](QDialog& form) {
        type("3");
        openPage(form, 3);
        type("2");
        // The condition matches the teacher's answer alone. S01 must stay 0 as well, because both
        // copies are saved together or not at all.
        failUpdatesOf("SDQ", "NEW.T01 = 2");
        click(form, "Gbutton1");
        stopFailing();
        failCommits();
        click(form, "Gbutton1");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Save Error ?", "SDQ Table"));
        EXPECT_EQ(storedOf("SDQ", "00101", "S01 T01"), "0 0");

        stopFailing();
        // Nothing is typed again: the answers kept in the form are enough for the save that works.
        click(form, "Gbutton1");
        EXPECT_EQ(storedOf("SDQ", "00101", "S01 T01"), "3 2");
    });
}

TEST_F(SdqForm, ImportsThreeCopiesInTheFilesOrderAndThenOneAlone)
{
    const auto copy = [](char item, const char* impact) { return QString(25, item) + impact; };
    // The file holds the copies in the order S, A, T, whereas the SDQ11 text runs S, T, A. The
    // different digits 1, 2 and 5 would reveal a mix-up.
    const QString answers = copy('1', "21111111") + copy('2', "22222222") + copy('5', "23333333");
    writeAnswerFile("sdq101.txt", {"00102  " + answers, "77777  " + answers, "00103  " + answers, "00104  " + answers});
    writeAnswerFile("SDQ101A.TXT", {"00102" + copy('3', "44444444")});
    makeSdqTable();
    failUpdatesOf("SDQ", "OLD.ID = '00103'");

    inSdq([&](QDialog& form) {
        click(form, "Command2");
        click(form, "Command1"); // declined
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Text File Not Found !", "Answer Sheet !"));
        EXPECT_EQ(storedOf("SDQ", "00102", "S01"), "0");

        // Option2 goes with lines that have two blanks between the ID and the answers, Option1
        // with lines that have none.
        click(findWidget(form, "OptiongroupPaper"), "Option2");
        importWith(form, "Command1");
        // One message serves the whole import. The line after the failing pupil 00103 is still
        // stored, and the form ends on 00104, so next leads to 00105.
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !", "SDQ Table"));
        EXPECT_EQ(storedOf("SDQ", "00104", "S25 SQ5 A01 AQ2 T01 TQ41 TQX"), "1 1 2 2 5 3 3");
        click(form, "Bbutton2");
        EXPECT_EQ(textOf(form, "ID"), "00105");

        click(findWidget(form, "OptiongroupPaper"), "Option1");
        importWith(form, "Command4");
        // Only the 25 answers of the A copy are replaced. AQ2 keeps the 2 of the first import
        // although this file has a 4 there, and the S and T copies stay as they were.
        EXPECT_EQ(storedOf("SDQ", "00102", "S25 A01 A25 AQ2 T01"), "1 3 3 2 5");
        // A scanned mark that could not have been typed does not hold the teacher up.
        openPage(form, 3);
        type("\t");
        EXPECT_EQ(focusName(), "A02");
    });
}

TEST_F(SdqForm, AnImportStoresEachPupilWholeOrNotAtAll)
{
    const QString twos(25, '2');
    // Pupil 00103 comes twice, so the later line with the threes has to win. That pupil's row is
    // deleted below, so the import must also make it.
    writeAnswerFile("SDQ101S.TXT", {"00101" + twos, "00102" + twos, "00103" + twos, "00103" + QString(25, '3')});
    makeSdqTable();
    change("DELETE FROM SDQ WHERE ID = '00103'");
    change("UPDATE SDQ SET T01 = 3 WHERE ID = '00101'");
    const auto firstAnswers = [&] { return storedValue("SELECT SUM(S01) FROM SDQ"); };

    inSdq([&](QDialog& form) {
        failCommits();
        importWith(form, "Command2");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !", "SDQ Table"));
        EXPECT_EQ(firstAnswers(), 0);
        // The import runs on to its last line even when nothing can be stored: the form shows
        // 00103 with the 3 of that line.
        EXPECT_EQ(textOf(form, "ID") + textOf(page(form, 1), "A01"), "001033");

        // The last of a pupil's statements.
        stopFailing();
        failUpdatesOf("SDQ", "OLD.ID = '00102' AND NEW.Mean <> ''");
        importWith(form, "Command2");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !", "SDQ Table"));
        EXPECT_EQ(storedOf("SDQ", "00102", "S01 SSide"), "0 0");
        // 00101 gives 2 and 00103 gives 3. Pupil 00102 adds nothing, since the earlier statements
        // for that row were taken back with the failed one.
        EXPECT_EQ(firstAnswers(), 5);

        stopFailing();
        importWith(form, "Command2");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !"));
    });
    // Each 2 scores one point, and 20 is four sides of five answers, the fifth side being left out
    // of the total. The import also works out TSide anew: the T01 of 3 set beforehand scores 2.
    EXPECT_EQ(storedOf("SDQ", "00101", "S01 SSide T01 TSide"), "2 20 3 2");
    EXPECT_EQ(storedOf("SDQ", "00102", "S01 SSide T01 TSide"), "2 20 0 0");
    EXPECT_EQ(storedOf("SDQ", "00103", "S01 xEDBE"), "3 2567");
}

} // namespace
} // namespace quillery::test
