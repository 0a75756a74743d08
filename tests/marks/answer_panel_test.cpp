/*
 * Drives the answer panel of the mark forms from the files in the record's folder to marks, stored
 * analysis and print. A scanner's CSV file is first converted into a text file with a key line and
 * one line per sheet; the panel reads that file, scores it into the open column and can store an
 * analysis in three tables. The tests work through clicks and queued answers, then compare the
 * boxes shown, the grids and the database. A column has to be open before the panel will open or
 * score.
 */
#include "answer_sheets/messages.h"
#include "marks/part_marks_test.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "sample/text_files.h"
#include "support/joined_rows.h"

#include <QApplication>
#include <QDir>

namespace quillery::test {
namespace {

namespace boxes = answer_sheets::messages;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds files, grid columns and table counts to the base fixture. The inherited constructors let a
// derived fixture ask for a record of another size.
class AnswerPanelTest : public PartMarksTest {
protected:
    using PartMarksTest::PartMarksTest;

    // Sections of Grid1 while it lists sheets, in the order of its columns. After an analysis the
    // same grid lists items, and Number and Rank then refer to those.
    enum ListSection { Number, SheetId, Answers, Mark, Rank, Group };

    QString path(const QString& name) const { return recordFolder() + '/' + name; }
    // A failed ASSERT_TRUE leaves only this helper. The test is marked as failed but goes on.
    void write(const QString& name, const QStringList& rows) { ASSERT_TRUE(writeLines(path(name), rows)); }

    void clickAnswering(QWidget& form, const QString& button, std::initializer_list<Answer> answers)
    {
        // The answers have to be queued before the click, because the boxes open and close while
        // the click is being handled.
        for (const Answer answer : answers)
            dialogs.answer(answer);
        click(form, button);
    }

    /// With the panel open on sub-part 2 of unit 1, which is out of 10. "00105" and "00106" have no sheet.
    void inPanel(const std::function<void(QDialog&)>& use)
    {
        write("ค21101_UM01_2.txt", {"00000  ABCD", "00101  AAAA", "00102  abcd", "00103  ABCA", "00104  DDAA"});
        inUnit("หน่วยที่ 01", [&](QDialog& form) {
            click(form, "OCol2");
            clickAnswering(form, "AnswerSheet", {Answer::Yes});
            // Drops the box of the opening itself, so that a test sees only the messages that it
            // causes.
            dialogs.takeMessages();
            use(form);
        });
    }

    // Ok agrees to clearing the stored analysis and Yes to storing the new one. The order of the
    // two is that of the boxes.
    void analyseAndStore(QWidget& form) { clickAnswering(form, "AnsCmd2", {Answer::Ok, Answer::Yes}); }

    static QStringList listed(QWidget& form, int section) { return gridColumn(form, section, "Grid1"); }

    static QStringList textsOf(QWidget& form, const QStringList& names)
    {
        QStringList texts;
        for (const QString& name : names)
            texts << textOf(form, name);
        return texts;
    }

    static QStringList liveButtons(QWidget& form)
    {
        // The result keeps this order, so a test can compare it with a plain list.
        QStringList names{"AnsCmd1", "AnsCmd2", "PrnAnalysis"};
        names.removeIf([&form](const QString& name) { return !find(form, name).isEnabled(); });
        return names;
    }

    QList<int> storedCounts() const
    {
        QList<int> counts;
        // The order is that of the numbers in the clearing box: one test with four sheets and four
        // items gives 1, 4, 4.
        for (const QString table : {"ItemInformation", "ItemAnswerSheet", "ItemAnalysis"})
            counts << storedValue("SELECT COUNT(*) FROM " + table).toInt();
        return counts;
    }

    /// The rows of a statement, each with its values joined by commas.
    QStringList storedRows(const QString& statement) const { return joinedRows(stored(statement)); }

    // The expected lists of field values further down follow this order.
    const QStringList fields{"ItemName",    "nItemNumber", "ColID1",    "ColID2",     "ColAns1",     "ColAns2",
                             "Choice_Type", "Choice_Item", "nFullMark", "Group_Type", "AnswersSheet"};
    // One empty mark for each of the six pupils.
    const QStringList noMarks = QStringList(6, QString());
};

TEST_F(AnswerPanelTest, TakesAScannerFileAllTheWayToThePrint)
{
    // The test name in files and tables can differ from the marks column by case, as MIDTERMMARK_2
    // and MidtermMark_2 show.
    const struct {
        QString form, entry, test, column;
    } cases[] = {{"ledra3_markunit", "หน่วยที่ 01", "UM01_2", "UM01_2"},
                 {"ledra3_markmidtermfinal", "กลางภาค", "MIDTERMMARK_2", "MidtermMark_2"}};
    for (const auto& c : cases) {
        const QString base = "ค21101_" + c.test;
        QStringList scanned{"heading"};
        // Each entry is a sheet number, a colon and four answers, so chopping five characters
        // leaves the number. The first sheet has none. Behind each answer the scanner's row also
        // carries the letter A to D of its item.
        for (const QString sheet : {":ABCD", "101:AAAA", "102:ABCD", "103:ABCA", "140:DDAD"}) {
            scanned << "Quiz,,,," + sheet.chopped(5) + ",,,,,,";
            for (int item = 0; item < 4; ++item)
                scanned.last() += QString(",%1,%2,,").arg(sheet.right(4)[item], QChar('A' + item));
        }
        write(base + ".csv", scanned);

        inForm(c.form, [&](QDialog& form) {
            QWidget& panel = find(form, "AnsContainer");
            choose(form, "aUnit", c.entry);
            click(form, "OCol2");
            EXPECT_EQ(find(form, "AnswerSheet").toolTip(), base);
            // The three answers accept the scanner file, the quiz name and the text file just
            // written, which opens the panel in the same click.
            clickAnswering(form, "AnswerSheetZ", {Answer::Yes, Answer::Yes, Answer::Yes});
            EXPECT_THAT(dialogs.takeMessages(),
                        ElementsAre(boxes::fileFound.with(path(base + ".CSV")), boxes::confirmQuizName.with("Quiz"),
                                    boxes::fileFound.with(path(base + ".Txt"))));
            // Five sheets make six lines: a key line comes first, and the sheet without a number
            // becomes a second 00000 line. The other numbers are filled up to five digits.
            EXPECT_TRUE(readText(path(base + ".TXT"))->startsWith("00000  ABCD\r\n00000  ABCD\r\n00101  AAAA\r\n"));
            EXPECT_FALSE(find(form, "GridX").isVisible());
            EXPECT_EQ(textsOf(form, {"lblHeader", "lblAnswer"}), (QStringList{path(base + ".Txt"), "00000  ABCD"}));
            // In "00000  ABCD" the sheet number takes characters 1 to 5 and the answers 8 to 11,
            // counted from 1, with two blanks between them.
            EXPECT_EQ(textsOf(form, fields),
                      (QStringList{c.test, "4", "1", "5", "8", "11", "ABCDE", "5", "10", "27%", "ABCD"}));
            // Printing stays disabled until an analysis is stored.
            EXPECT_EQ(liveButtons(form), (QStringList{"AnsCmd1", "AnsCmd2"}));

            click(form, "AnsCmd1");
            // Each of the four items is worth 10 / 4 = 2.5, so one right answer gives 2.5, rounded
            // to 3, and three give 7.5, rounded to 8. The two 00000 lines are scored too.
            EXPECT_EQ(listed(form, Mark), (QStringList{"10", "10", "3", "10", "8", "3"}));
            // The label shows the sheet handled last. No pupil has the number 140, hence [NO].
            EXPECT_EQ(textOf(form, "lblAnswer"), "00140  DDAD  [NO]");

            dialogs.inForm("ledra2_answersheet", [](QDialog& editor) {
                // Rows count from 0, so this is the sixth line, that of sheet 00140. Its number
                // becomes 104 and its last answer A, which leaves it without a right answer.
                clickCell(editor, 5, 1, "Grid1");
                type("104\n");
                clickCell(editor, 5, 5, "Grid1");
                type("A");
                click(editor, "Rbutton3");
            });
            click(panel, "Command1");
            EXPECT_EQ(textOf(form, "lblAnswer"), "00104  DDAA  [OK]");
            // Scoring fills only the grid; the database changes with CmdSave.
            EXPECT_EQ(storedMarks(c.column), noMarks);
            click(form, "CmdSUM");
            clickAnswering(form, "CmdSave", {Answer::Ok});
            // The corrected sheet brings 00104 a mark of 0, while the two pupils without a sheet
            // are stored as absent, -1.
            EXPECT_EQ(storedMarks(c.column), (QStringList{"3", "10", "8", "0", "-1", "-1"}));
            dialogs.takeMessages();

            // Half of four sheets puts two into the upper group, 00102 and 00103, and two into the
            // lower, 00101 and 00104.
            choose(form, "Group_Type", "50%");
            analyseAndStore(form);
            // Nothing is stored yet, so the first box counts three zeros. The shares of right
            // answers are 0.75, 0.5, 0.5 and 0.25, and their mean is the 0.50 of the second box.
            EXPECT_THAT(dialogs.takeMessages(), ElementsAre(boxes::confirmClear.with(0, 0, 0),
                                                            boxes::confirmStore.with(4, "0.50", "ยากง่ายพอเหมาะ")));
            // Items 2 and 3 were solved by the whole upper group and nobody in the lower, a
            // discrimination of 1. Items 1 and 4 reach 0.5 and follow.
            EXPECT_EQ(listed(form, Number), (QStringList{"2", "3", "1", "4"}));
            EXPECT_EQ(listed(form, Rank), (QStringList{"1", "2", "3", "4"}));
            EXPECT_TRUE(find(form, "PrnAnalysis").isEnabled());
            click(panel, "CmdExit");
            EXPECT_TRUE(find(form, "GridX").isVisible() && !panel.isVisible());
        });

        const QString ofTest = " WHERE ItemName = '" + c.test + "'";
        // The mean is (3 + 10 + 8 + 0) / 4 = 5.25 and the deviation 4.57, the root of 62.75 / 3.
        // The 00000 lines take no part, or neither number would hold.
        EXPECT_THAT(storedRows("SELECT * FROM ItemInformation" + ofTest),
                    ElementsAre(c.test + ",4,10,4,5.25,0,0,4.57,0.5,0,5,2.5,3,3,1,5,8,11,4,0,ABCD"));
        // Only 00102 solved item 4. That gives a difficulty of 1 / 4 = 0.25 and a discrimination
        // of (1 - 0) / 2 = 0.5, since each group has two sheets.
        EXPECT_THAT(storedRows("SELECT * FROM ItemAnalysis" + ofTest + " AND ItemNo = 4"),
                    ElementsAre(c.test
                                + ",4,D,2.5,1,2,0.75,0.5,1,0,0,0,0,0,0,0,0,0,0,1,0,0.25,0.5,1,0,0,0,0,0,0,0,0,0,0,"
                                  "[X] ใช้ได้,[X] ใช้ไม่ได้,[X] ใช้ไม่ได้,[/] ใช้ได้,[X] ใช้ไม่ได้,,"
                                  "0.25,0.5,อำนาจจำแนกดีมีความยากง่ายพอเหมาะ,1"));

        inForm(c.form, [&](QDialog& form) {
            choose(form, "aUnit", c.entry);
            click(form, "OCol2");
            // No declines a new analysis, so the panel shows the stored one, including its 50%
            // groups in place of the 27% a new test starts with.
            clickAnswering(form, "AnswerSheet", {Answer::Yes, Answer::No});
            EXPECT_EQ(dialogs.takeMessages().back(), boxes::analyseAgain);
            EXPECT_EQ(textsOf(form, fields),
                      (QStringList{c.test, "4", "1", "5", "8", "11", "ABCDE", "5", "10", "50%", "ABCD"}));
            EXPECT_EQ(listed(form, Number), (QStringList{"1", "2", "3", "4"}));
            // Read back, the sheets are ordered by mark from high to low, with group 2 as the
            // upper half.
            EXPECT_EQ(listed(form, SheetId), (QStringList{"00102", "00103", "00101", "00104"}));
            EXPECT_EQ(listed(form, Mark), (QStringList{"10", "8", "3", "0"}));
            EXPECT_EQ(listed(form, Group), (QStringList{"2", "2", "1", "1"}));
            // A stored analysis can only be printed; scoring and analysing need the answer to be
            // Yes.
            EXPECT_EQ(liveButtons(form), QStringList{"PrnAnalysis"});
            click(form, "PrnAnalysis");
            EXPECT_EQ(printed.takeAll().at(1).report.variables["Header2"],
                      "หน่วยการเรียน " + c.entry + "  [" + c.test + "]  ปีการศึกษา 2567  ภาคเรียนที่ 1");
        });
    }
}

TEST_F(AnswerPanelTest, StaysShutWithoutAColumnAFileOrAYes)
{
    const QString csv = path("ค21101_UM01_1.CSV");
    inUnit("หน่วยที่ 01", [&](QDialog& form) {
        // Without an open column both buttons refuse at once. After OCol1 they get as far as
        // looking for their files and name the one that is missing.
        click(form, "AnswerSheet");
        click(form, "AnswerSheetZ");
        click(form, "OCol1");
        click(form, "AnswerSheet");
        click(form, "AnswerSheetZ");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(task_messages::noColumnOpen, task_messages::noColumnOpen,
                                boxes::fileNotFound.with(path("ค21101_UM01_1.Txt")), boxes::fileNotFound.with(csv)));

        // Each text gets one step further than the one before: no line break, then no quiz name,
        // then a name to confirm. Only the first box has its Yes queued, so the last case ends at
        // the quiz name.
        const std::pair<QString, Message> lastBoxes[] = {{"one,line", boxes::noLineBreak.with(csv)},
                                                         {"heading\n,x", boxes::noQuizName.with(csv)},
                                                         {"heading\nQuiz,x", boxes::confirmQuizName.with("Quiz")}};
        for (const auto& [text, box] : lastBoxes) {
            ASSERT_TRUE(writeText(csv, text));
            clickAnswering(form, "AnswerSheetZ", {Answer::Yes});
            EXPECT_EQ(dialogs.takeMessages().back(), box);
        }
        // A box that times out counts as a refusal, so no second box follows and no text file is
        // written.
        clickAnswering(form, "AnswerSheetZ", {Answer::TimedOut});
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Answer Sheet !"));
        EXPECT_FALSE(findFile(recordFolder(), {"ค21101_UM01_1.TXT"}));
        EXPECT_FALSE(find(form, "AnsContainer").isVisible());
    });
}

TEST_F(AnswerPanelTest, ScoresWithItsOwnKeyAndLetsTheLaterOfTwoSheetsWin)
{
    inPanel([&](QDialog& form) {
        // The panel is already open, so this shows that scoring reads the file again. 102 without
        // its leading zeros matches no pupil.
        write("ค21101_UM01_2.txt", {"00000  DDDD", "00101  ABCD", "00101  AAAA", "102    ABCD"});
        click(form, "ClearOldMark");
        // The key typed into the box takes the place of the file's DDDD, against which the later
        // sheet AAAA would earn 0 and not 10.
        typeInto(form, "AnswersSheet", "AAAY");
        click(form, "AnsCmd1");
        // Pupils without a sheet stay empty after scoring; they are not marked absent at this
        // point.
        EXPECT_EQ(gridColumn(form, Sub2), (QStringList{"10", "", "", "", "", ""}));
    });
}

TEST_F(AnswerPanelTest, ScoresOnlyIntoTheColumnItWasOpenedFor)
{
    inPanel([&](QDialog& form) {
        // Three ways to lose the column the panel was opened for: another column, a revert, and
        // the same column of another unit. Scoring has to refuse after each, or the marks of one
        // test would land under another.
        click(form, "OCol1");
        click(form, "AnsCmd1");
        click(form, "CmdRevert");
        EXPECT_EQ(find(form, "AnswerSheet").toolTip(), "AnswerSheet");
        click(form, "AnsCmd1");
        choose(form, "aUnit", "หน่วยที่ 02");
        click(form, "OCol2");
        click(form, "AnsCmd1");
        EXPECT_EQ(dialogs.takeMessages(), std::vector(3, task_messages::noColumnOpen));
        EXPECT_EQ(gridColumn(form, Sub2), noMarks);
    });
}

TEST_F(AnswerPanelTest, ATestKeepsItsFullMarkWhileAnotherColumnIsOpen)
{
    // The open column's full mark of 40 differs from the 10 of the panel's test, which shows whose
    // value is stored.
    change("UPDATE SUBJECTS2 SET UM01_1 = 40");
    write("ค21101_UM01_1.txt", {"00000  AB"});
    inPanel([&](QDialog& form) {
        click(form, "OCol1");
        analyseAndStore(form);
        // Opening the panel again for the column now open is what brings in the 40.
        clickAnswering(form, "AnswerSheet", {Answer::Yes});
        EXPECT_EQ(textOf(form, "nFullMark"), "40");
    });
    EXPECT_THAT(storedRows("SELECT ItemName, nFullMark FROM ItemInformation"), ElementsAre("UM01_2,10"));
}

TEST_F(AnswerPanelTest, RefusesUnusableSettingsBeforeAnythingIsCleared)
{
    inPanel([&](QDialog& form) {
        // Leaves an analysis in the tables, so that the counts at the end can show that no refused
        // click cleared it.
        analyseAndStore(form);
        const auto expectRefused = [&](const QStringList& buttons, const QString& refusal) {
            dialogs.takeMessages();
            for (const QString& button : buttons) {
                // The old status text has to go first, or a click that reports nothing would pass
                // on the text of the click before.
                hideStatus();
                click(find(form, "AnsContainer"), button);
                EXPECT_EQ(statusText(), refusal) << button;
            }
            EXPECT_THAT(dialogs.takeMessages(), IsEmpty());
        };
        // Columns 5 to 11 would hold seven answers where four items are set.
        typeInto(form, "ColAns1", "5");
        expectRefused({"Command1"}, boxes::badItemCount);
        // The first answer column now lies behind the last, 11, which leaves no answers at all.
        typeInto(form, "ColAns1", "12");
        expectRefused({"AnsCmd1", "AnsCmd2", "Command1"}, boxes::badItemCount);

        // The first file has no 00000 line and so no key; the second has a key of 251 answers, one
        // more than the most that is accepted. The second Yes asks for a new analysis in place of
        // the stored one.
        for (const QString& row : {QString("00101  ABCD"), "00000  " + QString(251, 'A')}) {
            write("ค21101_UM01_2.txt", {row});
            clickAnswering(form, "AnswerSheet", {Answer::Yes, Answer::Yes});
            expectRefused({"AnsCmd1", "AnsCmd2"}, boxes::badItemCount);
        }

        // With No the stored settings are read back, which brings the 0 into the panel without
        // passing the check on its box.
        change("UPDATE ItemInformation SET nFullMark = 0");
        clickAnswering(form, "AnswerSheet", {Answer::Yes, Answer::No});
        dialogs.inForm("ledra2_answersheet");
        expectRefused({"Command1"}, boxes::badFullMark);
        EXPECT_EQ(gridColumn(form, Sub2), noMarks);
    });
    EXPECT_EQ(storedCounts(), (QList{1, 4, 4}));
}

TEST_F(AnswerPanelTest, ABoxKeepsTheFocusUntilItsValuePasses)
{
    // Each value lies just outside its range, and the 4 typed afterwards fits all three boxes.
    const std::tuple<QString, QString, QString> cases[] = {{"nItemNumber", "251", boxes::badItemCount},
                                                           {"Choice_Item", "6", boxes::badChoiceCount},
                                                           {"nFullMark", "0", boxes::badFullMark}};
    inPanel([&](QDialog& form) {
        QWidget& panel = find(form, "AnsContainer");
        const auto leavePanel = [&panel] {
            // The pointer leaving the panel is what starts the check of the box with the focus. It
            // is sent by hand because the test moves no real pointer, and pending events are then
            // run so that the focus has settled before it is read.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&panel, &leave);
            QApplication::processEvents();
        };
        for (const auto& [box, value, refusal] : cases) {
            typeInto(form, box, value);
            leavePanel();
            EXPECT_EQ(statusText(), refusal);
            EXPECT_TRUE(find(form, box).hasFocus());
            typeInto(form, box, "4");
            leavePanel();
            EXPECT_TRUE(find(panel, "CmdExit").hasFocus());
        }
    });
}

TEST_F(AnswerPanelTest, AFailedReadLeavesNothingOfTheTestBefore)
{
    inPanel([&](QDialog& form) {
        analyseAndStore(form);
        // Counting fails at the second of the three tables, and the box names both its number and
        // the table.
        dropTable("ItemAnswerSheet");
        click(form, "AnsCmd2");
        EXPECT_EQ(dialogs.takeMessages().back(), boxes::countFail.with(2, "ItemAnswerSheet"));
        // The settings can still be read here but the sheets cannot, and the list must be empty
        // instead of keeping the sheets shown before.
        clickAnswering(form, "AnswerSheet", {Answer::Yes, Answer::No});
        EXPECT_EQ(dialogs.takeMessages().back(), boxes::readBackFail);
        EXPECT_THAT(listed(form, SheetId), IsEmpty());

        dropTable("ItemInformation");
        clickAnswering(form, "AnswerSheet", {Answer::Yes});
        EXPECT_EQ(dialogs.takeMessages().back(), boxes::readBackFail);
        // Without ItemInformation not even the settings can be read, so the fields are cleared and
        // the buttons disabled. Otherwise the old key could be used for this test.
        EXPECT_EQ(textsOf(form, {"ItemName", "AnswersSheet", "lblAnswer"}), QStringList(3, QString()));
        EXPECT_THAT(liveButtons(form), IsEmpty());
    });
}

TEST_F(AnswerPanelTest, AStoredAnalysisGoesOnlyAtOKAndWithTheFileAtHand)
{
    inPanel([&](QDialog& form) {
        analyseAndStore(form);
        // The second run replaces the first, so one analysis remains and the next box counts 1, 4,
        // 4 rather than twice that.
        analyseAndStore(form);
        dialogs.takeMessages();
        clickAnswering(form, "AnsCmd2", {Answer::Cancel});
        ASSERT_TRUE(QDir().rename(path("ค21101_UM01_2.txt"), path("away")));
        // No answer is queued because the missing file is noticed before the clearing box. In the
        // other order the stored analysis would be lost with nothing to replace it.
        click(form, "AnsCmd2");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(boxes::confirmClear.with(1, 4, 4),
                                                        boxes::fileNotFound.with(path("ค21101_UM01_2.Txt"))));
        EXPECT_EQ(storedCounts(), (QList{1, 4, 4}));

        ASSERT_TRUE(QDir().rename(path("away"), path("ค21101_UM01_2.txt")));
        // Clearing is finished before the second question, so No leaves the tables empty and
        // nothing to print.
        clickAnswering(form, "AnsCmd2", {Answer::Ok, Answer::No});
        EXPECT_EQ(storedCounts(), (QList{0, 0, 0}));
        EXPECT_FALSE(find(form, "PrnAnalysis").isEnabled());
    });
}

TEST_F(AnswerPanelTest, ClearsAndStoresAllOrNothing)
{
    inPanel([&](QDialog& form) {
        // Ends by lifting the failure, so the next step starts with a working database. Printing
        // is disabled after a failure even where the old analysis is still in the tables.
        const auto expectFailure = [&](const QStringList& titles, const QList<int>& counts) {
            EXPECT_EQ(dialogs.takeTitles(), titles);
            EXPECT_EQ(storedCounts(), counts);
            EXPECT_FALSE(find(form, "PrnAnalysis").isEnabled());
            stopFailing();
        };
        // Items 1 and 2 go in before item 3 fails. The zeros show that these rows and those of the
        // other two tables are rolled back.
        failInsertsInto("ItemAnalysis", "NEW.ItemNo > 2");
        analyseAndStore(form);
        expectFailure({"Confirm ?", "Confirm Save ?", "SQLERROR 3"}, {0, 0, 0});

        analyseAndStore(form);
        dialogs.takeMessages();
        // The failure comes at the second table, so the counts show whether the row already
        // deleted from the first is restored.
        failDeletesFrom("ItemAnswerSheet");
        clickAnswering(form, "AnsCmd2", {Answer::Ok});
        expectFailure({"Confirm ?", "SQLERROR 2"}, {1, 4, 4});

        // Here the deletes succeed and only the commit fails, which must leave the old analysis in
        // place as well.
        failCommits();
        clickAnswering(form, "AnsCmd2", {Answer::Ok});
        expectFailure({"Confirm ?", "SQLERROR 1"}, {1, 4, 4});
    });
}

TEST_F(AnswerPanelTest, TheEnglishFormNamesItsFilesByTheEnglishCode)
{
    // The answers are digits here, and both match the key, which gives the full 10.
    write("MA1_UM01_1.TXT", {"00000  12", "00101  12"});
    const auto openWithCode = [&](const QString& code, const std::function<void(QDialog&)>& use) {
        // The code is read when the form opens, so it has to be changed before that.
        change("UPDATE SUBJECTS SET EnglCode = ?", {code});
        inForm("ledra2_markunite", [&](QDialog& form) {
            choose(form, "aUnit", "Unit 01");
            click(form, "OCol1");
            use(form);
        });
    };
    openWithCode("MA1", [&](QDialog& form) {
        EXPECT_EQ(form.findChild<QWidget*>("AnswerSheetZ"), nullptr);
        clickAnswering(form, "AnswerSheet", {Answer::Yes});
        click(form, "AnsCmd1");
        EXPECT_EQ(gridColumn(form, Sub1).first(), "10");
        EXPECT_EQ(textOf(form, "AnsCmd1"), "Check Answer");
        analyseAndStore(form);
        expectTidy(form, "answer_panel_english");
        click(form, "PrnAnalysis");
        EXPECT_TRUE(printed.takeAll().at(0).report.variables["Header0"].toString().contains(" MA1  "));
    });
    dialogs.takeMessages();
    // A code with path parts must not lead to a file in another folder, so the search ends with
    // the box for a missing file.
    openWithCode("../records/MA1", [&](QDialog& form) { click(form, "AnswerSheet"); });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Text File Not Found !"));
}

class SampleAnswerFiles : public AnswerPanelTest {
protected:
    SampleAnswerFiles() : AnswerPanelTest(options()) {}
    // Static because it is called before the base class exists. The test passes the same options
    // to the sample files, which keeps their sheet numbers in step with the record's pupils.
    static RecordOptions options() { return {.pupils = 40, .roomSize = 40}; }
};

TEST_F(SampleAnswerFiles, ConvertScoreAndAnalyseOnEveryThaiForm)
{
    for (const sample::TextFile& file : sample::recordTextFiles(options()))
        write(file.name, file.lines);

    // Covers the total column and a sub-part, with and without conversion from a scanner file. The
    // last number is how many marks of -1 the column shows after scoring.
    const struct {
        QString form, entry;
        int section;
        bool scanned;
        int absent;
    } cases[] = {{"ledra3_markunit", "PostTest", Total, true, 0},
                 {"ledra2_markunit", "PreTest", Total, false, 0},
                 {"ledra2_markmidtermfinal", "ปลายภาค", Sub1, false, 1}};
    for (const auto& c : cases) {
        inForm(c.form, [&](QDialog& form) {
            choose(form, "aUnit", c.entry);
            click(form, "lblSumX");
            click(form, c.section == Total ? "OColS" : "OCol1");
            if (c.scanned)
                clickAnswering(form, "AnswerSheetZ", {Answer::Yes, Answer::Yes, Answer::Yes});
            else
                clickAnswering(form, "AnswerSheet", {Answer::Yes});
            click(form, "AnsCmd1");
            const QStringList marks = gridColumn(form, c.section);
            EXPECT_EQ(marks.count("-1"), c.absent) << c.entry;
            // More than five different marks show that the sheets were really compared with the
            // key, as a wrong key or column would give nearly equal marks.
            EXPECT_GT(QSet(marks.begin(), marks.end()).size(), 5) << c.entry;

            analyseAndStore(form);
            expectTidy(form, "answer_panel_" + c.form);
            click(form, "PrnAnalysis");
            EXPECT_THAT(printed.takeLayouts(), ElementsAre("item_analysis", "item_Information"));
            click(form, "CopyShow");
            expectTidy(form, "answer_panel_and_fill_" + c.form);
        });
    }
    // The minimum covers all the analyses stored in the loop, so each test needs more than five
    // good items.
    EXPECT_GT(storedValue("SELECT MIN(GoodItem) FROM ItemInformation").toInt(), 5);
}

} // namespace
} // namespace quillery::test
