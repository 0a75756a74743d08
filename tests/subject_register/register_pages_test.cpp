/*
 * Tests the pages of the subject register in its three variants: their layout, the reads that fill
 * them, the checks on typed numbers, and the copies that later pages show of earlier ones. Most
 * tests prepare the tables with change(), act inside inRegister() and then compare the stored
 * columns. Page names do not follow the order of the tabs, so turnTo() goes by name. A box that
 * refuses its number keeps the focus, and every other action has to wait until it is corrected.
 */
#include "platform/status_popup.h"
#include "register_test.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace quillery::test {

namespace {

using testing::ElementsAre;
using RegisterPages = RegisterTest;

TEST_F(RegisterPages, EveryTabOfEveryVariantFitsItsWindow)
{
    for (const QString& name : {kCurrent, kEarlier, kOldest}) {
        inRegister(
            [&](QDialog& form) {
                auto& pages = find<QTabWidget>(form, "Pages");
                QString order;
                for (int tab = 0; tab < pages.count(); ++tab) {
                    const QWidget& page = turnTo(form, pages.widget(tab)->objectName());
                    // Collects the last character of each page name, so the text spells the tab
                    // order: the oldest variant has Page3 before Page6, the other two the reverse.
                    order += page.objectName().back();
                    expectTidy(form, name + '_' + QString::number(tab + 1));
                    EXPECT_LE(page.minimumSizeHint().width(), page.width()) << name << tab;
                    EXPECT_LE(page.minimumSizeHint().height(), page.height()) << name << tab;
                }
                EXPECT_EQ(order, name == kOldest ? "125364" : "125634");
                EXPECT_EQ(find(form, "Page3").findChild<QWidget*>("PreTest") != nullptr, name == kOldest);
            },
            name);
    }
}

TEST_F(RegisterPages, AFailedReadClosesTheRegisterAlone)
{
    // From the last read to the first, so that each dropped table is the first to fail.
    const std::pair<QString, QString> cases[] = {{"TabLiterature", "[I1] TabLiterature Fail"},
                                                 {"SUBJECTS", "[I9] Subject Course Fail"},
                                                 {"TEACHERS", "[I8] Teacher Fail"},
                                                 {"tabcontent2", "[I7] TabContent2 Table Fail"},
                                                 {"tabcontent", "[I6] TabContent Table Fail"},
                                                 {"tabterm", "[I5] TabTerm Table Fail"},
                                                 {"tabyearth", "[I4] TabYearth Table Fail"},
                                                 {"tablevel", "[I3] TabLevel Table Fail"},
                                                 {"tabtypes", "[I2] Types Table Fail"}};
    for (const auto& [table, title] : cases) {
        // The tables stay dropped from one round to the next. A single title per round shows that
        // reading stops at the first failure.
        dropTable(table);
        open();
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre(title));
        // The register has closed, but the connection it shared with the session must still
        // answer.
        EXPECT_TRUE(session.connection().query("SELECT * FROM STUDENTS"));
    }
}

TEST_F(RegisterPages, ALearningAreaTableWithoutAColumnOfItsOwnClosesTheRegister)
{
    const struct {
        QString table, column, title;
    } cases[] = {{"tabcontent", "remcontent", "[I6] TabContent Table Fail"},
                 {"tabcontent", "firstcode", "[I6] TabContent Table Fail"},
                 {"tabcontent2", "remcontent", "[I7] TabContent2 Table Fail"}};
    for (const auto& [table, column, title] : cases) {
        SCOPED_TRACE((table + '.' + column).toStdString());
        // A missing column gives the same message as a missing table.
        change("ALTER TABLE " + table + " RENAME COLUMN " + column + " TO Gone");
        open();
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre(title));
        // Put back, so that the next case fails on its own column. The run after the loop shows
        // that the register opens again.
        change("ALTER TABLE " + table + " RENAME COLUMN Gone TO " + column);
    }
    inRegister([](QDialog&) {});
}

TEST_F(RegisterPages, TheIdentityIsShownAsStoredAndCannotBeChanged)
{
    // Values that the register would not offer itself: they must be shown as they are and survive
    // a save.
    change("UPDATE SUBJECTS SET xTerm = '7', gOrder = -4, Curriculum = '2-2544'");
    change("DELETE FROM TabLiterature WHERE xLiterature IN ('32', '35')");
    inRegister([&](QDialog& form) {
        // The first focus skips the identity boxes, which cannot be changed.
        EXPECT_EQ(focusName(), "SubjectHours");
        EXPECT_EQ(textOf(form, "Credits"), "1.5");
        EXPECT_EQ(textOf(form, "xTerm"), "7");
        EXPECT_EQ(textOf(form, "sYearth"), "ชั้นปีที่ 1");
        EXPECT_EQ(entriesOf(form, "sYearth").size(), 4);
        EXPECT_THAT(entriesOf(form, "xContent2"), ElementsAre("คณิตศาสตร์พื้นฐาน", "คณิตศาสตร์เพิ่มเติม"));

        typeInto(form, "GOrder", "5");
        EXPECT_EQ(textOf(form, "GOrder"), "-4");
        typeInto(form, "Titles", "x\t");
        EXPECT_EQ(textOf(form, "Titles"), "คณิตศาสตร์พื้นฐาน 1");

        auto& types = find<QComboBox>(form, "Types");
        // The tab typed in Titles has led to Types and opened its list. Choosing another entry
        // there still leaves the stored type "1" in place.
        ASSERT_TRUE(types.view()->isVisible());
        QTest::keyClick(types.view(), Qt::Key_Down);
        QTest::keyClick(types.view(), Qt::Key_Return);
        showAndActivate(form);
        EXPECT_FALSE(types.view()->isVisible());
        EXPECT_EQ(types.currentData().toString(), "1");

        QTest::mouseDClick(&find(form, "Curriculum"), Qt::LeftButton);
        // The double click changes only what is displayed; the save below still stores "2-2544".
        EXPECT_EQ(textOf(form, "Curriculum"), "3-2551");

        QWidget& maxima = turnTo(form, "Page3");
        EXPECT_EQ(textOf(maxima, "FOOT"), "ค21101/ค21101  คณิตศาสตร์พื้นฐาน 1");
        EXPECT_EQ(textOf(maxima, "l2"), "3.วิเคราะห์เหตุผลและความน่าเชื่อถือได้");
        // Without its row in TabLiterature the label is left with just its number.
        EXPECT_EQ(textOf(maxima, "l4"), "4.");
        save(form);
    });
    expectStored({{"xTerm", "7"}, {"Curriculum", "2-2544"}});
}

TEST_F(RegisterPages, ARefusedNumberHoldsTheFocusAgainstKeysTabsAndSaving)
{
    const QString hours = "จำนวนชั่วโมงเกินขอบเขตที่รับได้";
    const QString fullMark = "จำนวนหน่วยเกินขอบเขตที่รับได้";
    const struct {
        QString page, box, entry, refusal;
    } cases[] = {{"Page1", "WeekHours", "-1", hours},     {"Page1", "LectureHours", "", hours},
                 {"Page2", "UH03", "-1", hours},          {"Page2", "UM07", "-5", "คะแนนเกินขอบเขตที่รับได้"},
                 {"Page2", "TOTALMARK", "-1", fullMark},  {"Page5", "UM05_2", "-1", fullMark},
                 {"Page6", "UnitMark_3", "-1", fullMark}, {"Page3", "LM2", "-1", fullMark}};
    inRegister([&](QDialog& form) {
        for (const auto& [page, box, entry, refusal] : cases) {
            SCOPED_TRACE(box.toStdString());
            // Each case types a value out of range, or nothing at all, and then tries Tab, another
            // page, the wheel over the tabs and saving. None of them may get past the box, and the
            // save must not even raise a message.
            typeInto(turnTo(form, page), box, entry);
            press(Qt::Key_Tab);
            EXPECT_EQ(statusText(), refusal);
            EXPECT_FALSE(turnTo(form, "Page4").isVisible());
            turnWheel(*find<QTabWidget>(form, "Pages").tabBar());
            click(form, "cmdeditsave");
            EXPECT_TRUE(dialogs.takeTitles().isEmpty());
            EXPECT_EQ(focusName(), box);
            // Zero is accepted and frees the focus, which the next case needs in order to turn the
            // page.
            type("0\t");
            EXPECT_NE(focusName(), box);
        }
    });
}

TEST_F(RegisterPages, StoredHoursThatNobodyTypedNeverHoldTheFocus)
{
    for (const QString hours : {"NULL", "-1"}) {
        change("UPDATE SUBJECTS SET WeekHours = NULL, SubjectHours = " + hours);
        inRegister([&](QDialog& form) {
            // Closing is possible although the stored hours would be refused if typed.
            click(form, "Rbutton1");
            EXPECT_FALSE(form.isVisible());
        });
        inRegister([&](QDialog& form) {
            // Goes from SubjectHours over WeekHours without a refusal, as a box is checked only
            // after someone has changed it.
            type("\t\t");
            EXPECT_EQ(focusName(), "LectureHours");
            save(form);
        });
        // "NULL" converts to 0 and "-1" to -1: missing hours are stored as zero, while an unusual
        // number that nobody touched is kept.
        expectStored({{"SubjectHours", hours.toInt()}, {"WeekHours", 0}});
    }
}

TEST_F(RegisterPages, TheKeyboardRunsAlongARowAndStepsTermHoursByTen)
{
    inRegister([&](QDialog& form) {
        // Acts on SubjectHours, where the register puts the first focus: one step of ten brings 60
        // to 70. Enter then moves on to WeekHours.
        press(Qt::Key_Up);
        type("\n");
        press(Qt::Key_Up);
        // Each Enter moves one box along row 5, from the name through code, hours, marks and work
        // to the check box, which the final blank ticks.
        typeInto(turnTo(form, "Page2"), "UN05", "สถิติ\nค3\n6\n20\nงาน\n ");
        // Enter in the last box of row 5 goes on to the first of row 6, so the 2 ends up in
        // UM06_1.
        typeInto(turnTo(form, "Page5"), "UM05_5", "1\n2");
        save(form);
    });
    expectStored({{"SubjectHours", 70},
                  {"WeekHours", 4},
                  {"UN05", "สถิติ"},
                  {"UI05", "ค3"},
                  {"UH05", 6},
                  {"UM05", 20},
                  {"UW05", "งาน"},
                  {"US05", 1},
                  {"UM05_5", 1},
                  {"UM06_1", 2}});
}

TEST_F(RegisterPages, CopiesMirrorTheirSourceAndAreNeverChecked)
{
    // A mark that would be refused on its own page. The copy on Page5 has to show it and still let
    // the focus go.
    change("UPDATE SUBJECTS SET UM02 = -3, LS2 = 0");
    for (const QString& name : {kCurrent, kOldest}) {
        inRegister(
            [&](QDialog& form) {
                QWidget& units = turnTo(form, "Page5");
                // Typing into a copy changes nothing, and Tab leaves it in spite of the -3.
                typeInto(units, "UM02", "5\t");
                EXPECT_EQ(textOf(units, "UM02"), "-3");
                EXPECT_NE(focusName(), "UM02");

                QWidget& parts = turnTo(form, "Page6");
                EXPECT_FALSE(isTicked(parts, "LS2"));
                EXPECT_TRUE(isTicked(parts, "Check1") && isTicked(parts, "Check7") && !isTicked(parts, "Check2"));
                // Changes the sources on the second and third pages. The copies must follow at
                // once, without a save, and since none is made the next variant starts from the
                // same stored values.
                typeInto(turnTo(form, "Page2"), "UM07", "15");
                typeInto(turnTo(form, "Page2"), "FINALMARK", "60");
                typeInto(turnTo(form, "Page3"), "QM3", "9");
                click(find(form, "Page3"), "Command3");
                EXPECT_EQ(textOf(units, "UM07"), "15");
                EXPECT_EQ(textOf(parts, "FINALMARK"), "60");
                EXPECT_EQ(textOf(parts, "qm3"), "9");
                EXPECT_TRUE(isTicked(parts, "LS2"));
            },
            name);
    }
}

TEST_F(RegisterPages, TheUsualFullMarkGoesOnlyToWhatIsTicked)
{
    // QS1 is plainly unticked, whereas the NULL in QS3 and QS4 is a third state that the box shows
    // as partly checked.
    change(
        "UPDATE SUBJECTS SET QM1 = 9, QM2 = 9, QM3 = 9, QM4 = 9, QS1 = 0, QS3 = NULL, QS4 = NULL, QualityStatus = NULL, LM5 = 9");
    inRegister([&](QDialog& form) {
        QWidget& maxima = turnTo(form, "Page3");
        EXPECT_EQ(find<QCheckBox>(maxima, "QS3").checkState(), Qt::PartiallyChecked);
        // A click leaves the third state for good: it leads to ticked, and from there on the two
        // plain states alternate.
        for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
            click(maxima, "QS4");
            EXPECT_EQ(find<QCheckBox>(maxima, "QS4").checkState(), state);
        }
        click(maxima, "Command2");
        save(form);
        // Only QM2 and QM4 are ticked and get 3; the undecided QM3 counts as not ticked. The total
        // is the sum 9 + 3 + 9 + 3 = 24, and the literature mark LM5 is not touched by Command2.
        expectStored({{"QM1", 9}, {"QM2", 3}, {"QM3", 9}, {"QM4", 3}, {"QualityMark", 24}, {"LM5", 9}});

        for (const char* button : {"Command1", "Command2", "Command4"})
            click(maxima, button);
        save(form);
        // With QualityStatus at "1" marks of 3 make a total of 3 and no longer their sum.
        expectStored(
            {{"QM1", 3}, {"QS3", 1}, {"QualityStatus", "1"}, {"QualityMark", 3}, {"LM5", 3}, {"LiteratureMark", 3}});
    });
}

TEST_F(RegisterPages, AnEnglishCodeMustNotBeASubjectsCodeAndTeachersAreTyped)
{
    inRegister([&](QDialog& form) {
        QWidget& page = turnTo(form, "Page4");
        // The code already belongs to a subject, so leaving the box brings up the message and
        // returns the focus.
        typeInto(page, "EnglCODE", "ค21101\t");
        EXPECT_THAT(
            dialogs.takeMessages(),
            ElementsAre(Message{"ผิดพลาด รหัสวิชา ค21101  มีบันทึกไปล่วงหน้าก่อนแล้ว\r\nโปรดตรวจสอบ แก้ไข และลองพยายามบันทึกใหม่",
                                "ลงรายวิชาซ้ำ", Icon::Warning}));
        // Trying to turn the page from the keyboard runs into the same check a second time.
        press(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("ลงรายวิชาซ้ำ"));
        EXPECT_EQ(focusName(), "EnglCODE");

        // A code that no subject uses is accepted and releases the focus.
        typeInto(page, "EnglCODE", "MA21101\t");
        click(page, "TCCmdList");
        // The teacher list is answered with a message, and the focus goes to the box where the
        // codes can be typed by hand.
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Read TeacherTable Fail"));
        EXPECT_EQ(focusName(), "TeacCodeList");
    });
}

} // namespace

} // namespace quillery::test
