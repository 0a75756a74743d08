/*
 * Exercises the questionnaire dialog as a teacher would, by typing digits, tabs and Enter, and
 * then reads the EQ table. A pupil has two measurements, A and B, with C stored as B minus A, and
 * the text in Questionnaire holds the 52 answers behind a prefix such as "EQ1A=". The tests also
 * cover what happens to focus, the pupil shown and the stored figures when input is refused or the
 * database fails.
 */
#include "screening/screening_test.h"

#include <QAbstractButton>

namespace quillery::test {
namespace {

using testing::ElementsAre;
using EqForm = ScreeningTest;

TEST_F(EqForm, BothMeasurementsAreTypedAsOneRowOfDigitsEach)
{
    // All answers of 4 give 15 in this sub-scale, so a lower limit of 16 makes it fall below
    // normal.
    change("UPDATE tabeq SET LowMark = 16 WHERE SideEQ = '11'");
    inEq([&](QDialog& form) {
        // The 52 digits are typed in two parts, 14 and 38, so the look of the page can be checked
        // midway.
        type(QString(14, '4'));
        expectTidy(form, "admin_eq2544");
        type(QString(38, '4') + '\n');
        EXPECT_TRUE(page(form, 5).isVisible());
        // The second measurement is still empty, so the difference is 0 - 136.
        EXPECT_EQ(storedOf("EQ", "00101", "EQ1_11A EQ1_23A EQ1_3A EQ1_A EQ1_C"), "15 18 46 136 -136");
        EXPECT_EQ(textOf(form, "St11A"), "ต่ำกว่าปกติ");

        choose(form, "sTimes", "หลัง");
        EXPECT_EQ(textOf(form, "St11A"), "ปกติ");
        EXPECT_EQ(textOf(form, "A01"), "");
        openPage(form, 1);
        // A space passes over item 1, which is then stored as 0. The total of 129 makes the
        // difference 129 - 136 = -7.
        type(' ' + QString(51, '3') + '\n');
        expectTidy(form, "admin_eq2544_scores");

        click(form, "Bbutton1");
        EXPECT_EQ(textOf(form, "A01") + textOf(form, "A52") + textOf(form, "A53"), "03");
        openPage(form, 4);
        expectTidy(form, "admin_eq2544_last_items");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_A EQ1_B EQ1_C Questionnaire"), "136 129 -7 EQ1B=0" + QString(51, '3'));
}

TEST_F(EqForm, LeavingAPagesLastBoxTurnsThePageOnceItsAnswerIsAccepted)
{
    inEq([&](QDialog& form) {
        // A 5 is refused and the focus stays in the box; only after it has been deleted does Tab
        // go on to the next page.
        click(form, "A15");
        type("5");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("ผิดพลาด"));
        EXPECT_EQ(focusName(), "A15");
        press(Qt::Key_Delete);
        type("\t");
        EXPECT_EQ(focusName(), "A16");

        // Even a click on an earlier box counts as leaving A30, so the focus lands on A31 and not
        // on A20.
        click(form, "A30");
        click(form, "A20");
        EXPECT_EQ(focusName(), "A31");

        // A tab that is chosen stays chosen.
        click(form, "A45");
        openPage(form, 1);
        EXPECT_EQ(focusName(), "A01");
    });
}

TEST_F(EqForm, AnUnknownIdKeepsTheTeacherInTheBoxUntilItIsCorrected)
{
    inEq([&](QDialog& form) { expectAnUnknownIdToKeepTheFocus(form); });
    EXPECT_EQ(storedOf("EQ", "00101", "Questionnaire"), "EQ1A=" + QString(52, '0'));
}

TEST_F(EqForm, AfterAnUnknownIdTheButtonsActOnThePupilShown)
{
    inEq([&](QDialog& form) {
        type("3");
        expectTheButtonsToActOnThePupilShown(form);
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_A Questionnaire"), "3 EQ1A=3" + QString(51, '0'));
}

TEST_F(EqForm, TypedFiguresAreSummedAndStoredWithoutTheItems)
{
    inEq([&](QDialog& form) {
        type("1");
        click(form, "Gbutton1");
        // Enter moves on from figure to figure. The sum is 10 + 11 + 12 = 33, and the 99 typed
        // after them must not survive in it.
        typeInto(form, "EQ11A", "10\n11\n12\n99");
        typeInto(form, "EQ21B", "20");
        click(page(form, 5), "Gbutton1");
        EXPECT_EQ(textOf(form, "EQ1A"), "33");
    });
    // C follows from the typed figures, 0 - 11 and 20 - 33, while the answers keep the single 1
    // entered before.
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_1A EQ1_A EQ1_2B EQ1_12C EQ1_C Questionnaire"),
              "33 33 20 -11 -13 EQ1A=1" + QString(51, '0'));
}

TEST_F(EqForm, AFailedLoadNeverGivesOnePupilAnothersFigures)
{
    writeAnswerFile("EQ101.TXT", {"00102" + QString(52, '1')});
    inEq([&](QDialog& form) {
        type("4");
        click(form, "Gbutton1");
        // Renaming a column makes loading fail while the form is open. The form has to return to
        // "00101", so that the save after the column is back writes the 4 there and not to
        // "00102".
        change("ALTER TABLE EQ RENAME COLUMN EQ1_C TO Hidden");
        typeInto(form, "ID", "00102");
        importWith(form, "AnswerSheet");
        EXPECT_THAT(dialogs.takeTitles(),
                    ElementsAre("1.Student Table Fail", "Answer Sheet !", "1.Student Table Fail"));
        EXPECT_EQ(textOf(form, "ID"), "00101");

        change("ALTER TABLE EQ RENAME COLUMN Hidden TO EQ1_C");
        click(form, "Gbutton1");
    });
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_A"), "4");
    EXPECT_EQ(storedOf("EQ", "00102", "EQ1_A"), "0");
}

TEST_F(EqForm, ImportsIntoTheChosenMeasurementAndGoesOnAfterAFailure)
{
    // In the second line X and the blank become 0, and so does the 5 that is out of range, which
    // gives 3001 and zeros.
    writeAnswerFile("EQ101.TXT", {"00102 4444", "00104 3X 15"});
    inEq([&](QDialog& form) {
        change("UPDATE EQ SET EQ1_11A = 2, EQ1_A = 2");
        // The update of the first pupil in the file fails, yet the import must still reach
        // "00104".
        failUpdatesOf("EQ", "OLD.ID = '00102'");
        choose(form, "sTimes", "หลัง");
        importWith(form, "AnswerSheet");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !", "EQ Table"));
        EXPECT_EQ(textOf(form, "Names"), pupil("00104").fullName());

        openPage(form, 1);
        // Four tabs reach A05, which still holds the imported 5, so the fifth is refused.
        type("\t\t\t\t\t");
        EXPECT_EQ(focusName(), "A05");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("ผิดพลาด"));
    });
    EXPECT_EQ(storedOf("EQ", "00104", "EQ1_A EQ1_B EQ1_C Questionnaire"), "2 4 2 EQ1B=3001" + QString(48, '0'));
}

TEST_F(EqForm, EnterInTheNameBoxFindsTheFirstPupilOfThatName)
{
    // Gives "00105" the same first and last name as "00102", so a search from the later pupil must
    // end at the earlier one.
    change("UPDATE STUDENTS SET PREFIX = '', (FIRSTNAME, LASTNAME) ="
           " (SELECT FIRSTNAME, LASTNAME FROM STUDENTS WHERE ID = '00102') WHERE ID = '00105'");
    inEq([&](QDialog& form) {
        for (const auto& [shown, found] : {std::pair("00104", "00104"), std::pair("00105", "00102")}) {
            choose(form, "Combo4", shown);
            click(form, "Names");
            type("\n");
            EXPECT_EQ(session.dID, found);
        }
    });
}

TEST_F(EqForm, TheHiddenButtonFillsAnEmptyItemTable)
{
    change("DELETE FROM tabqeq");
    // Rows with numbers that belong to no item or cell must be ignored.
    change("INSERT INTO tabqeq (xEQ, StrEQ) VALUES ('99', 'no item')");
    change("INSERT INTO tabeq (SideEQ, TextEQ) VALUES ('44', 'no cell')");
    inEq([&](QDialog& form) {
        // Calls the button directly, since it is hidden and cannot be reached by a mouse click.
        find<QAbstractButton>(form, "CmdNew").click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(dialogs.takeMessages().at(0).text, "มีการเพิ่มข้อแบบสอบถามลงในตาราง TabqEQ จำนวน 52 ระเบียน ");
    inEq([](QDialog& form) { click(form, "Gbutton1"); });
    // 5 characters of prefix and 52 answers.
    EXPECT_EQ(storedOf("EQ", "00101", "Questionnaire").size(), 57);
}

} // namespace
} // namespace quillery::test
