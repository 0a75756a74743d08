/*
 * Tests the quality form, whose sub-items, levels and overall level are spread over two pages with
 * a grid each, GridX and GridY. A test prepares the tables, gives inQuality a function that types,
 * derives, fills or loads on the open form, and compares the boxes and the stored ratings.
 * Sub-items are stored in TRANSCRIPTS2 and levels in TRANSCRIPTS, so one pupil can take two
 * statements, and the summary counts statements instead of pupils. Rating strings have one
 * character per pupil and a dot for none.
 */
#include "ratings/ratings_test.h"

#include "platform/status_popup.h"
#include "ratings/messages.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

namespace quillery::test {
namespace {

using Quality = RatingsTest;

// Both pages number their rating sections from 5 on, so Item11 and Item51 are the same number and
// a check on the second page has to name GridY.
enum FirstPage { Name = 2, Item11 = 5, Item12, Item13, Item14, Level1, Item21, Item22, Level2, Item31, Level3 };
enum SecondPage { Item51 = 5, Item52, Level5, Overall = 18 };

void turnTo(QWidget& form, int page)
{
    find<QTabWidget>(form, "MarkFrame").setCurrentIndex(page);
}

// A valid font means that the model sets one of its own, which it does for a derived level until
// it is saved.
bool isBold(QWidget& form, int row, int section)
{
    return find<PupilGrid>(form, "GridX").pupils().index(row, section).data(Qt::FontRole).isValid();
}

TEST_F(Quality, IsTypedDerivedSavedAndReadBackInBothGenerations)
{
    for (const Generation generation : {Generation::Current, Generation::Earlier}) {
        // Clearing these three columns is enough for the second round: both pupils then have
        // something to save in each table, which gives four statements again.
        change("UPDATE TRANSCRIPTS SET QM1 = NULL, QGrade = NULL");
        change("UPDATE TRANSCRIPTS2 SET qm1_1 = NULL");
        inQuality(
            [](QDialog& form) {
                // Tab goes along the row and an empty step passes a level column, so 3 2 2 1 fills
                // the sub-items of level 1 and the double tab leads to Item21. After the last
                // level it wraps to the second pupil, who gets 3 and 0.
                type("3\t2\t2\t1\t\t3\t2\t\t1\t\t2\t2\t\t");
                type("3\t0");
                press(Qt::Key_Tab, Qt::ControlModifier);
                type("1\t1\t\t3\t3\t\t1\t2\t3\t\t2\t3");
                for (const char* button : {"Q5", "Q6", "Q7", "Q8"})
                    click(form, button);
                turnTo(form, 0);
                for (const char* button : {"Q1", "Q2", "Q3", "Q4"})
                    click(form, button);
                EXPECT_TRUE(isBold(form, 0, Level1));
                EXPECT_FALSE(isBold(form, 2, Level1));
                expectTidy(form, form.objectName());
                turnTo(form, 1);
                click(form, "QX");
                click(form, "Command3");
                EXPECT_FALSE(isBold(form, 0, Level1));
                EXPECT_EQ(shown(form, Overall, "GridY"), "30....");
                click(form, "CopyShow");
                expectTidy(form, form.objectName() + "-fill");
            },
            generation);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0)));
        QStringList levels;
        for (int number = 1; number <= 8; ++number)
            levels << storedRatings("QM" + QString::number(number)).left(2);
        // The levels fit the most frequent rating, with ties going up: 3 2 2 1 gives 2, 3 2 gives
        // 3 and 1 2 3 gives 3. Pupil 2 has gaps, but the 0 alone decides, for level 1 as for the
        // overall level.
        EXPECT_THAT(levels, ElementsAre("20", "3.", "1.", "2.", "1.", "3.", "3.", "3."));
        EXPECT_EQ(storedRatings("qm1_1"), "33....");
        EXPECT_EQ(storedRatings("qm8_2"), "3.....");
        EXPECT_EQ(storedRatings("QGrade"), "30....");
    }
}

TEST_F(Quality, TakesOnlyTheFourDigitsAndStoresAnErasedRatingAsNull)
{
    change("UPDATE TRANSCRIPTS SET QGrade = '2'");
    inQuality([](QDialog& form) {
        turnTo(form, 1);
        clickCell(form, 0, Overall, "GridY");
        type("x4\n");
        EXPECT_EQ(statusText(), ratings::messages::notARating);
        EXPECT_EQ(shown(form, Overall, "GridY"), "222222");
        // The 2 equals what is stored, so only the 1 and the erased rating need a statement.
        type("1\n2\n");
        press(Qt::Key_Delete);
        click(form, "Command3");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0)));
    EXPECT_EQ(storedRatings("QGrade"), "12.222");
}

TEST_F(Quality, TheWheelTurnsThePageOnlyWithTheRatingBeingTypedTaken)
{
    inQuality([](QDialog& form) {
        const auto& pages = find<QTabWidget>(form, "MarkFrame");
        // The refused 4 holds the page, while the 3 is taken by turning the wheel, without Enter.
        type("4");
        turnWheel(*pages.tabBar());
        EXPECT_EQ(pages.currentIndex(), 0);
        type("3");
        turnWheel(*pages.tabBar());
        EXPECT_EQ(pages.currentIndex(), 1);
        click(form, "Command3");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(1, 0)));
    EXPECT_EQ(storedRatings("qm1_1"), "3.....");
}

TEST_F(Quality, FlagsAndFullMarksCloseColumnsButClosedSubItemsStillCount)
{
    change("UPDATE SUBJECTS SET QS1 = 2, QM2 = 0, QS4 = NULL, QS5 = 0, QS6 = 0, QS7 = 0, QS8 = 0");
    change("UPDATE SUBJECTS2 SET qm2_2 = NULL");
    change("UPDATE TRANSCRIPTS SET QM1 = '0'");
    change("UPDATE TRANSCRIPTS2 SET qm2_2 = '3' WHERE ID = '00101'");
    change("UPDATE STUDENTS SET ORDINAL = 10 WHERE ID = '00106'");
    inQuality([](QDialog& form) {
        EXPECT_THAT(gridColumn(form, PupilModel::RoomSection), ElementsAre(" 1", " 1", " 1", " 2", " 2", " 2"));
        EXPECT_THAT(gridColumn(form, PupilModel::OrdinalSection), ElementsAre(" 1", " 2", " 3", " 1", " 2", "10"));
        EXPECT_FALSE(find(form, "Q1").isEnabled() || find<QCheckBox>(form, "QS1").isChecked());
        EXPECT_THAT(entriesOf(form, "FLabel"), ElementsAre("XXX", "QM2", "QM3", "QGrade"));
        type("2\t1\t2\t2\t3\t3");
        click(form, "Q2");
        // Pupil 1 has 2 in the open sub-item and a stored 3 in closed qm2_2, a tie that goes to 3.
        // Pupil 2 has only the 2 and gets no level.
        EXPECT_EQ(shown(form, Item21), "22....");
        EXPECT_EQ(shown(form, Level2), "3.....");
        EXPECT_EQ(shown(form, Level3), "23....");
        expectTidy(form, "ledra3_markquality-closed");
        turnTo(form, 1);
        // A closed level does not count, unlike a closed sub-item: the stored zeros of QM1 would
        // otherwise give everyone 0. Pupil 1 gets 3 from the 3 and 2 of levels 2 and 3.
        click(form, "QX");
        EXPECT_EQ(shown(form, Overall, "GridY"), "3.....");
    });
}

TEST_F(Quality, TheRegisterKeepsTheEditsAndItsFlagsReachTheColumnsAtTheNextLoad)
{
    change(
        "UPDATE TRANSCRIPTS SET QM1 = '0', QM2 = '1', QM3 = '1', QM4 = '1', QM5 = '1', QM6 = '1', QM7 = '1', QM8 = '1'");
    inQuality([&](QDialog& form) {
        type("3");
        dialogs.inForm("ledra3_curriculumn", [&](QDialog&) { change("UPDATE SUBJECTS SET QS1 = 0"); });
        click(form, "Command21");
        EXPECT_EQ(shown(form, Item11), "3.....");
        EXPECT_TRUE(find(form, "Q1").isEnabled());
        turnTo(form, 1);
        // The new flag already applies here although Q1 is still enabled: if QM1 counted, its 0
        // would give every pupil 0, not the 1 stored at the end. The column itself closes with the
        // reload after saving.
        click(form, "QX");
        click(form, "Command3");
        EXPECT_FALSE(find(form, "Q1").isEnabled());

        dialogs.inForm("ledra3_curriculumn", [&](QDialog&) { change("DELETE FROM SUBJECTS2"); });
        click(form, "Command21");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Check It ?", "Subjects2 Fail"));
    EXPECT_EQ(storedRatings("QGrade"), "111111");
}

TEST_F(Quality, CountsStatementsAndGoesOnAfterOneThatFailsOrMatchesNoRow)
{
    failUpdatesOf("TRANSCRIPTS", "OLD.ID = '00101'");
    inQuality([&](QDialog& form) {
        type("1\n1\n1");
        clickCell(form, 0, Level1);
        type("2\n2\n2");
        change("UPDATE TRANSCRIPTS2 SET Counter2 = 9 WHERE ID = '00102'");
        click(form, "Command3");
    });
    const std::vector<Message> boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].title, "[S1] บันทึกล้มเหลว 1");
    EXPECT_EQ(boxes[1].title, "[S2] บันทึกล้มเหลว 2");
    EXPECT_TRUE(boxes[1].text.contains("00102") && boxes[1].text.contains("SET [qm1_1] = ?, [TimeStamps] = ?"));
    // Three pupils in two tables make six statements. Pupil 1 fails in one table and pupil 2 in
    // the other, and each still has the other half stored.
    EXPECT_EQ(boxes[2], summary(4, 2));
    EXPECT_EQ(storedRatings("QM1"), ".22...");
    EXPECT_EQ(storedRatings("qm1_1"), "1.1...");
}

TEST_F(Quality, AFailedCommitOrReloadLeavesTheEditsInTheGrid)
{
    inQuality([&](QDialog& form) {
        type("1\n2");
        failCommits();
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(0, 2)));
        EXPECT_EQ(storedRatings("qm1_1"), "......");

        stopFailing();
        // The save itself works without this table; only the reload that follows needs it. Its
        // failure must leave a grid that can still be edited and saved.
        dropTable("STUDENTS");
        click(form, "Command3");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0), task_messages::registerTableFail));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(shown(form, Item11), "12....");
        EXPECT_EQ(storedRatings("qm1_1"), "12....");

        clickCell(form, 0, Item11);
        press(Qt::Key_Delete);
        click(form, "Command3");
    });
    EXPECT_EQ(storedRatings("qm1_1"), ".2....");
}

TEST_F(Quality, OnlyTheOlderSaveTracesItsStatementsAndStoresAnOverallX)
{
    change("UPDATE TRANSCRIPTS SET QGrade = '2', QM5 = '2'");
    inQuality(
        [&](QDialog& form) {
            import(form, 0, Overall, QString("X"), "GridY");
            import(form, 0, Level5, Cell(), "GridY");
            import(form, 1, Level5, QString("-"), "GridY");
            // This button leaves pupil 1 without an overall rating in place of the X, while
            // CmdSave below stores the X of pupil 2 as it is. The empty Cell keeps the stored
            // level 5 and the dash erases it.
            click(form, "Command3");
            EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(2, 0)));

            import(form, 1, Overall, QString("X"), "GridY");
            import(form, 1, Item51, QString("3"), "GridY");
            click(form, "CmdSave");
        },
        Generation::Earlier);
    const std::vector<Message> boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[0].text.startsWith("cSqlCmd = UPDATE [TRANSCRIPTS] SET [QGrade]"));
    EXPECT_TRUE(boxes[1].text.startsWith("cSqlCmd2 = UPDATE [TRANSCRIPTS2]"));
    EXPECT_EQ(boxes[1].title, "         1");
    EXPECT_EQ(storedRatings("QGrade"), ".X2222");
    EXPECT_EQ(storedRatings("QM5"), "2.2222");
}

TEST_F(Quality, FillsThePageOnWhichThePanelWasOpened)
{
    change("UPDATE TRANSCRIPTS2 SET qm5_1 = '1' WHERE ID IN ('00101', '00105')");
    change("UPDATE SUBJECTS2 SET qm5_2 = 0");
    inQuality([](QDialog& form) {
        QWidget& panel = find(form, "CopyContainer");
        const PupilModel& firstPage = find<PupilGrid>(form, "GridX").pupils();
        turnTo(form, 1);
        click(form, "CopyShow");
        click(panel, "Command3");
        EXPECT_EQ(statusText(), " Not Ready ?");

        turnTo(form, 0);
        EXPECT_TRUE(firstPage.isTickable());
        click(panel, "Select02");
        click(panel, "Re_Place");
        choose(panel, "UnitMark", "[2]");
        // The panel still fills the second page, where it was opened. With replacing off only gaps
        // are filled, so the 1 of pupil 5 remains; closed qm5_2 takes nothing.
        for (const char* column : {"qm5_2", "QGrade", "qm5_1"}) {
            choose(panel, "sUnit", column);
            click(panel, "Command3");
        }
        EXPECT_EQ(shown(form, Item51, "GridY"), "1..212");
        EXPECT_EQ(shown(form, Item52, "GridY"), "......");
        EXPECT_EQ(shown(form, Overall, "GridY"), "...222");
        click(panel, "CmdRevert");
        EXPECT_FALSE(firstPage.isTickable());

        turnTo(form, 1);
        click(form, "CopyShow");
        EXPECT_EQ(textOf(panel, "UnitMark"), "[X]");
        // The pupils and the column chosen before still apply, and [X] with replacing on erases
        // their ratings.
        click(panel, "Re_Place");
        click(panel, "Command3");
        // Three overall levels and the erased 1 of pupil 5 make four statements; pupils 4 and 6
        // are back at their stored gap in qm5_1.
        click(form, "Command3");
        click(panel, "CmdRevert");

        turnTo(form, 0);
        click(form, "CopyShow");
        EXPECT_EQ(entriesOf(panel, "sUnit").join(','),
                  "qm1_1,qm1_2,qm1_3,qm1_4,QM1,qm2_1,qm2_2,QM2,qm3_1,QM3,qm4_1,qm4_2,QM4");
    });
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(summary(4, 0)));
    EXPECT_EQ(storedRatings("qm5_1"), "1.....");
    EXPECT_EQ(storedRatings("QGrade"), "...222");
}

TEST_F(Quality, LoadsBareDigitsFromAFileIntoTheChosenLevel)
{
    change("UPDATE TRANSCRIPTS SET QM6 = '1'");
    inQuality([&](QDialog& form) {
        click(form, "Command7");
        choose(form, "FLabel", "QM6");
        // Blanks after the digit are accepted, but a blank before it, a decimal or two digits are
        // not, and an empty value does not erase. So only the first and the last pupil change.
        loadCsv(form, "id,mark\r\n00101,2  \r\n00102, 2\n00103,2.0\n00104,\n00105,23\n00106,0");
        choose(form, "FLabel", "QM2");
        loadCsv(form, "00102,3");
        click(form, "Command3");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Select Column?", "Check It ?"));
    EXPECT_EQ(dialogs.fileRequests.front().title, "Select Mark File for QM6");
    EXPECT_EQ(storedRatings("QM6"), "211110");
    EXPECT_EQ(storedRatings("QM2"), ".3....");
}

TEST_F(Quality, NotesAnUnsharedSubjectAndDoesNotOpenOnADamagedRecord)
{
    change("UPDATE SUBJECTS SET QualityStatus = NULL");
    inQuality({});
    change("UPDATE SUBJECTS SET QualityStatus = ''");
    inQuality({});
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre(ratings::messages::qualityNotShared.with("ค21101", "คณิตศาสตร์พื้นฐาน 1")));

    // The damages add up, and each new title shows an earlier check: the grade table is needed
    // before the subjects, and these before the register.
    const std::pair<const char*, const char*> damages[] = {{"DROP TABLE TRANSCRIPTS2", "Register Table Fail"},
                                                           {"ALTER TABLE SUBJECTS DROP COLUMN QS8", "Subjects Fail"},
                                                           {"DROP TABLE tabgradeactive", "Active Grade Fail"}};
    for (const auto& [damage, title] : damages) {
        change(damage);
        ratings::QualityForm(Generation::Current, session, nullptr).run();
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre(title));
    }
}

class QualityWithPhotos : public RatingsTest {
protected:
    QualityWithPhotos() : RatingsTest({.photos = true}) {}
};

TEST_F(QualityWithPhotos, AClickOnANameShowsThePupil)
{
    inQuality([&](QDialog& form) {
        clickCell(form, 0, Name);
        const QString line = textOf(form, "StudentName");
        EXPECT_TRUE(line.startsWith(" >> ") && line.contains(pupil("00101").lastName));
        turnTo(form, 1);
        clickCell(form, 0, Name, "GridY");
        // GridY gives the same line without the four characters of the arrow.
        EXPECT_EQ(textOf(form, "StudentName"), line.mid(4));
    });
}

} // namespace
} // namespace quillery::test
