/*
 * Drives the literacy form through keys, clicks, file loads and fills, and checks the grid, the
 * message boxes and the database. A test usually changes the database first and then passes
 * inLiteracy a function that works on the open form; what was stored is checked after that
 * function has run. Ratings are compared as strings with one character for each pupil in grid
 * order and a dot for none, so 3102.. means that the last two pupils have no rating.
 */
#include "ratings/ratings_test.h"

#include "platform/status_popup.h"
#include "ratings/messages.h"

#include <QApplication>
#include <QTest>

namespace quillery::test {
namespace {

using Literacy = RatingsTest;

enum Section { Item1 = 5, Item2, Item3, Item4, Item5, Overall, Remark };

TEST_F(Literacy, IsTypedDerivedSavedAndReadBackInBothGenerations)
{
    change("UPDATE SUBJECTS SET LS4 = 0, LS5 = NULL");
    for (const Generation generation : {Generation::Current, Generation::Earlier}) {
        // The second round needs the same start, and the 0 in closed item 4 must neither change
        // nor count.
        change("UPDATE TRANSCRIPTS SET LM1 = NULL, LM4 = '0', LGrade = NULL");
        inLiteracy(
            [](QDialog& form) {
                // After the first Enter four ratings are taken; the 5 is refused and has to be
                // given up with Escape.
                type("\n3\n1\n0\n2\n5\n");
                EXPECT_EQ(statusText(), ratings::messages::notARating);
                press(Qt::Key_Escape);
                for (const auto& [button, keys] : {std::pair{"OCol2", "2\n1\n\n2\n"}, {"OCol3", "1\n3\n"}}) {
                    click(form, button);
                    press(Qt::Key_Home);
                    type(keys);
                }
                EXPECT_FALSE(find(form, "CmdSave").isEnabled());
                click(form, "CmdSUM");
                click(form, "CopyShow");
                expectTidy(form, form.objectName());
                click(form, "CmdSave");
                EXPECT_FALSE(find(form, "CmdSave").isEnabled() || find(form, "CopyContainer").isVisible());
                // Item by item the first four pupils have 3 2 1, 1 1 3, a lone 0, and 2 2 with a
                // gap. The expected levels fit a rule in which the most frequent rating wins, a
                // tie goes to the higher, a 0 decides alone and a gap otherwise gives no level: 3,
                // 1, 0 and none.
                EXPECT_EQ(shown(form, Overall), "310...");
            },
            generation);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0)));
        EXPECT_EQ(storedRatings("LM1"), "3102..");
        EXPECT_EQ(storedRatings("LM4"), "000000");
        EXPECT_EQ(storedRatings("LGrade"), "310...");
    }
}

TEST_F(Literacy, AStoredValueOutsideTheScaleHoldsTheCursorUntilItIsCorrected)
{
    change("UPDATE TRANSCRIPTS SET LM1 = '5' WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET LGrade = '7' WHERE ID = '00103'");
    inLiteracy([](QDialog& form) {
        const auto& grid = find<PupilGrid>(form, "GridX");
        type("\n");
        // Each way out is tried from the first pupil, whose stored 5 is off the 0 to 3 scale.
        const std::function<void()> leaves[] = {[] { press(Qt::Key_Down); },        [] { press(Qt::Key_Return); },
                                                [] { press(Qt::Key_Tab); },         [] { press(Qt::Key_End); },
                                                [&] { clickCell(form, 2, Item1); }, [&] { click(form, "CmdSUM"); }};
        for (const auto& leave : leaves) {
            hideStatus();
            leave();
            EXPECT_EQ(statusText(), ratings::messages::notARating);
            // Queued focus and cursor changes must have run before the position is checked.
            QApplication::processEvents();
            EXPECT_EQ(grid.currentIndex().row(), 0);
            EXPECT_EQ(QApplication::focusWidget(), &grid);
        }
        EXPECT_FALSE(find(form, "CmdSave").isEnabled());

        type("2\n3\n");
        EXPECT_EQ(shown(form, Item1), "23....");
        EXPECT_EQ(grid.currentIndex().row(), 2);
        // The overall level can be looked at before it is opened, but not corrected.
        click(form, "lblSumX");
        clickCell(form, 2, Overall);
        EXPECT_EQ(grid.currentIndex().column(), Overall);
        hideStatus();
        // This pupil has the stored 7, but in a column not yet opened it does not hold the cursor.
        press(Qt::Key_Down);
        EXPECT_EQ(statusText(), "");
        EXPECT_EQ(grid.currentIndex().row(), 3);
    });
}

TEST_F(Literacy, WithoutItemsTheOverallLevelIsTypedOrFilled)
{
    change("UPDATE SUBJECTS SET LS1 = 0, LS2 = 0, LS3 = 0, LS4 = 0, LS5 = 0, LiteratureStatus = '0'");
    inLiteracy([](QDialog& form) {
        EXPECT_FALSE(find(form, "CmdSUM").isEnabled());
        click(form, "lblSumX");
        click(form, "OColS");
        type("1");
        QWidget& panel = find(form, "CopyContainer");
        click(form, "CopyShow");
        choose(panel, "sUnit", "หน่วยรวม");
        choose(panel, "UnitMark", "[3]");
        // This choice limits the fill to the last three pupils, so the typed 1 remains and the
        // second and third pupil stay empty.
        click(panel, "Command6");
        click(panel, "Command3");
        click(form, "CmdSave");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("โปรดทราบ", "Check It ?"));
    EXPECT_EQ(storedRatings("LGrade"), "1..333");
}

TEST_F(Literacy, AFillNeedsAColumnAndClearsWithoutAValue)
{
    change("UPDATE SUBJECTS SET LS2 = 0, LS4 = 0");
    change("UPDATE TRANSCRIPTS SET LM3 = '2'");
    inLiteracy([](QDialog& form) {
        QWidget& panel = find(form, "CopyContainer");
        click(form, "CopyShow");
        EXPECT_THAT(entriesOf(panel, "sUnit"), ElementsAre("หน่วยที่ 1", "หน่วยที่ 3", "หน่วยที่ 5"));
        click(panel, "Command5");
        click(panel, "Command3");
        EXPECT_EQ(statusText(), " Not Ready ?");
        choose(panel, "sUnit", "หน่วยที่ 3");
        // Command5 picked the first three pupils. With no value chosen the fill erases, so 222222
        // becomes ...222 and three pupils are saved.
        click(panel, "Command3");
        EXPECT_FALSE(panel.isVisible());
        click(form, "CmdSUM");
        click(form, "CmdSave");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(3, 0)));
    EXPECT_EQ(storedRatings("LM3"), "...222");
}

TEST_F(Literacy, TheEarlierFormsOwnFillButtonFillsNothingAndItsLogoClosesIt)
{
    inLiteracy(
        [](QDialog& form) {
            QWidget& panel = find(form, "CopyContainer");
            click(form, "CopyShow");
            click(panel, "Command1");
            choose(panel, "sUnit", "หน่วยที่ 1");
            choose(form, "UnitMark", "[3]");
            click(form, "Command3");
            // The text has the column chosen in the panel, yet the grid shows that this button
            // writes nothing.
            EXPECT_EQ(statusText(), "หน่วยที่ 1 Not Ready ?");
            EXPECT_EQ(shown(form, Item1), "......");

            QTest::mouseDClick(&find(form, "LogoImage"), Qt::LeftButton);
            EXPECT_FALSE(form.isVisible());
        },
        Generation::Earlier);
}

TEST_F(Literacy, LoadsAFileIntoTheColumnLastOpened)
{
    change("UPDATE TRANSCRIPTS SET LM2 = '1'");
    inLiteracy([&](QDialog& form) {
        click(form, "Command7");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Select Column?"));
        click(form, "OCol2");
        // A leading zero or blank is accepted and 2.5 becomes 2, while an empty value and a dash
        // both erase the stored 1.
        loadCsv(form, "00101,03\r\n00102, 2\n00103,2.5\n00104,\n00105,-\n00106,0");
        EXPECT_EQ(shown(form, Item2), "322..0");

        dialogs.answer(Answer::Yes);
        click(form, "CmdRevert");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(task_messages::confirmRevert.with(6)));
        EXPECT_EQ(textOf(form, "FLabel"), "UM2");
        // Refused values leave the 1 and are put in the remark. For 00104 the 4 is refused and the
        // later 2 taken, but the remark stays; 105 matches no pupil, as the zeros of 00105 count.
        loadCsv(form, "00101,3.5\n00102,-1\n00103,A\n00104,4\n00104,2\n105,3");
        EXPECT_EQ(shown(form, Item2), "111211");
        EXPECT_THAT(gridColumn(form, Remark), ElementsAre("[3.5] X", "[-1] X", "[A] X", "[4] X", "", ""));
    });
}

TEST_F(Literacy, AnEmptyImportedCellKeepsItsStoredRatingWhichStillCounts)
{
    change("UPDATE TRANSCRIPTS SET LM1 = '2', LM2 = '2', LM3 = '2', LM4 = '2', LM5 = '2', LGrade = '2'");
    // An empty Cell leaves pupil 1 with the stored 2, which gives an overall 2 from 2 3 2 2 2. The
    // dash erases item 1 of pupil 2, whose overall level then goes too.
    inLiteracy([](QDialog& form) {
        import(form, 0, Item1, Cell());
        import(form, 0, Item2, QString("3"));
        import(form, 1, Item1, QString("-"));
        click(form, "CmdSUM");
        click(form, "CmdSave");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0)));
    EXPECT_EQ(storedRatings("LM1"), "2.2222");
    EXPECT_EQ(storedRatings("LGrade"), "2.2222");
}

TEST_F(Literacy, ReportsAsSavedOnlyWhatReachedTheFile)
{
    inLiteracy([&](QDialog& form) {
        type("\n0\n1\n1");
        click(form, "CmdSUM");
        failCommits();
        click(form, "CmdSave");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 3)));
        EXPECT_EQ(shown(form, Item1), "011...");

        stopFailing();
        change("UPDATE TRANSCRIPTS SET TeacCode = '102' WHERE ID IN ('00101', '00102')");
        QStringList remarks;
        // Each box overwrites the remarks, so those seen during the last one, the summary, are
        // kept.
        dialogs.whileShown = [&](const Message&) { remarks = gridColumn(form, Remark); };
        click(form, "CmdSave");
        // The function refers to a local variable and must not outlive it.
        dialogs.whileShown = {};
        EXPECT_THAT(remarks, ElementsAre("Fail1", "Fail2", "OK2", "", "", ""));
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("[1] บันทึกล้มเหลว 1", "[2] บันทึกล้มเหลว 2", "Check It ?"));
    EXPECT_EQ(storedRatings("LM1"), "..1...");
}

TEST_F(Literacy, AsksBeforeTheRegisterAndFollowsItsFlagsAfterwards)
{
    inLiteracy(
        [&](QDialog& form) {
            type("\n3");
            // Without a prepared answer the question counts as declined, so the rating survives.
            click(form, "Command21");
            EXPECT_EQ(shown(form, Item1), "3.....");

            dialogs.answer(Answer::Yes);
            dialogs.inForm("ledra_curriculumn", [&](QDialog&) { change("UPDATE SUBJECTS SET LS1 = 0"); });
            click(form, "Command21");
            click(form, "OCol1");
            type("2");
            click(form, "CmdSUM");
            EXPECT_EQ(shown(form, Item1), "......");

            dropTable("TRANSCRIPTS2");
            // No edits are left, so no question comes; the reload fails on the missing table and
            // closes the form.
            click(form, "CmdRevert");
            EXPECT_FALSE(form.isVisible());
        },
        Generation::Earlier);
    const Message question = task_messages::confirmRegister.with(1);
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(question, question, task_messages::registerTableFail));
}

TEST_F(Literacy, ARegisterThatCannotBeSetUpLeavesTheUnsavedRatingsAndTheSave)
{
    change("UPDATE SUBJECTS SET LS2 = 0, LS3 = 0, LS4 = 0, LS5 = 0");
    inLiteracy([&](QDialog& form) {
        // With only item 1 open the overall level equals it. The register fails after the user has
        // agreed to drop the edits, so they may be discarded only once it can really open.
        type("\n3\n2");
        click(form, "CmdSUM");
        dropTable("tabtypes");
        dialogs.answer(Answer::Yes);
        click(form, "Command21");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(shown(form, Item1), "32....");
        EXPECT_EQ(shown(form, Overall), "32....");
        EXPECT_TRUE(find(form, "CmdSave").isEnabled());
        click(form, "CmdSave");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Confirm to Cancel !", "[I2] Types Table Fail", "Check It ?"));
    EXPECT_EQ(storedRatings("LM1"), "32....");
    EXPECT_EQ(storedRatings("LGrade"), "32....");
}

} // namespace
} // namespace quillery::test
