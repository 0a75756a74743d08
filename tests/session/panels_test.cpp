/*
 * Drives the main screen through its real widgets and checks which of three interchangeable panels
 * is visible, which forms their buttons open, and what a log-in, a photo file or a goodbye form
 * changes. Names of opened forms pile up until takeOpened() hands them over, so an expected list
 * holds what was opened since the last call, in click order. Answers to a form are queued with
 * dialogs.inForm() before the click that brings it up. OlderMenus builds on the same helpers to
 * run one scenario through two kinds of menu.
 */
#include "foundation/controls/photo_box.h"
#include "platform/files.h"
#include "sample/pictures.h"
#include "session/main_screen_fixture.h"
#include "session/menus.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace quillery::session {
namespace {

using namespace test;

const QString kThai = "Container_LedraII";
const QString kEnglish = "Container_LedraIIE";
const QString kTools = "Cont_Ledra2_Tools";

class Panels : public MainScreenTest {
protected:
    // Set before open() is called, since the tests build the screen from the settings they find. A
    // test that wants another value overwrites it ahead of its own open().
    Panels() { session.settings.set("main_screen", "show_panels", "true"); }

    void clickOn(const QString& panel, const QString& button) { click(find(window, panel), button); }
    const QImage& picture() { return find<PhotoBox>(window, "Image1").picture(); }

    void expectOnlyShown(const QString& shown)
    {
        // Lets queued show, hide and layout events take effect before visibility and position are
        // read.
        QApplication::processEvents();
        for (const QString& panel : {kThai, kEnglish, kTools})
            EXPECT_EQ(find(window, panel).isVisible(), panel == shown) << panel;
        // The same position holds for whichever panel is shown, so the panels take each other's
        // place.
        EXPECT_EQ(find(window, shown).pos(), QPoint(899, 135));
    }

    /// Clicks `first` to `last` of the numbered buttons, each of which must run the task frame.
    QStringList formsOf(const QString& panel, int first, int last)
    {
        // The range includes both ends. Numbers 2 to 7 on the Thai panel demand six stamps yet
        // yield three form names, so a button may run the task frame without opening a form.
        for (int number = first; number <= last; ++number) {
            clickOn(panel, "Cmd" + QString::number(number));
            EXPECT_TRUE(takeStopStamp()) << number;
        }
        return takeOpened();
    }

    // Only queues the steps; they run when a later click opens the log-in form. The path is
    // captured by value because the steps outlive this call, and the file choice is queued before
    // CommandFile asks for it.
    void nextLogInPicks(const QString& path)
    {
        dialogs.inForm("ledraii_start", [this, path](QDialog& form) {
            dialogs.pick(path);
            click(form, "CommandFile");
            type("1234\n");
        });
    }
};

TEST_F(Panels, TheThaiPanelAndTheToolsOpenTheirForms)
{
    open();
    expectOnlyShown(kThai);
    expectTidy(window, "panel-thai");
    EXPECT_EQ(formsOf(kThai, 2, 7), (QStringList{"ledra2_markquality", "ledra2_markliterature", "ledra2_report1"}));
    EXPECT_EQ(textOf(window, "Label5"), "DBMS = Access 2007  DataBase = " + recordPath());

    clickOn(kThai, "Cmd8");
    expectOnlyShown(kTools);
    expectTidy(window, "panel-tools");
    // Focus lands on the button that leads back to the Thai panel.
    EXPECT_TRUE(find(find(window, kTools), "Cmd9").hasFocus());
    EXPECT_EQ(formsOf(kTools, 1, 5), (QStringList{"ledra2_absent", "ledra_absentsum", "ledra2_curriculumn",
                                                  "ledra_schoolinfo", "ledraii_tcalculation"}));

    clickOn(kTools, "CmdSDQ");
    clickOn(kTools, "CmdEQ");
    EXPECT_EQ(takeOpened(), (QStringList{"admin_sdq2544", "admin_eq2544"}));
    // formsOf() has already taken the stamps of Cmd1 to Cmd5, so one found here would come from
    // CmdSDQ or CmdEQ.
    EXPECT_FALSE(takeStopStamp());
    EXPECT_FALSE(session.connection().isOpen());
}

TEST_F(Panels, TheEnglishPanelOpensNoFormAndItsToolsLeadBackToTheThaiOne)
{
    // Language "2" brings up the English panel even with the setting off. Both values must be in
    // place before open().
    session.settings.set("main_screen", "show_panels", "false");
    session.nLanguage = "2";
    open();
    expectOnlyShown(kEnglish);
    expectTidy(window, "panel-english");
    EXPECT_TRUE(session.Report_From.startsWith("Report From : "));
    EXPECT_TRUE(textOf(window, "lblStatus").startsWith("Teacher Code 101  "));
    // No form opens, but formsOf() still demands a stamp for each of the six clicks.
    EXPECT_TRUE(formsOf(kEnglish, 2, 7).isEmpty());

    clickOn(kEnglish, "Cmd8");
    // The tools were entered from the English panel, yet their Cmd9 goes to the Thai one; Command2
    // on the screen is what brings the English panel back.
    clickOn(kTools, "Cmd9");
    expectOnlyShown(kThai);
    EXPECT_TRUE(find(find(window, kThai), "Cmd9").hasFocus());

    find<QAbstractButton>(*screen, "Command2").click();
    expectOnlyShown(kEnglish);
    clickOn(kEnglish, "Cmd9");
    EXPECT_TRUE(session.isShutDown);
}

TEST_F(Panels, TheTeachersPhotoTakesThePlaceOfTheLogo)
{
    open();
    // A copy, because picture() returns a reference to whatever the box holds at that moment.
    const QImage logo = picture();
    clickOn(kThai, "Cmd8");
    EXPECT_NE(picture(), logo);
    clickOn(kTools, "Cmd9");
    EXPECT_EQ(picture(), logo);

    const QByteArray photo = sample::portrait(sample::Sitter::Teacher);
    // With a file named after teacher code 101 in the record folder, the photo also stays after
    // leaving the tools, where the logo came back before.
    ASSERT_TRUE(replaceFile(recordFolder() + "/tc101.JPG", photo));
    clickOn(kThai, "Cmd8");
    clickOn(kTools, "Cmd9");
    EXPECT_EQ(picture(), QImage::fromData(photo));
}

TEST_F(Panels, TasksRunOnlyAfterALogInToTheFileOnTheScreen)
{
    open();
    // Dismisses the log-in that Cmd1 opens. Cmd5 and Cmd8 are then refused, which makes two titles
    // for three clicks.
    dialogs.inForm("ledraii_start", [](QDialog& form) { click(form, "Rbutton1"); });
    for (const char* button : {"Cmd1", "Cmd5", "Cmd8"})
        clickOn(kThai, button);
    EXPECT_EQ(dialogs.takeTitles(), QStringList(2, "Require Password ?"));
    EXPECT_FALSE(session.isShutDown);

    const QString other = recordFolder() + "/ค21101#312567#2#101.accdb";
    // The copy has the same contents as the record on the screen, so the refusal of Cmd5 can only
    // rest on which file was picked.
    ASSERT_TRUE(copyFile(recordPath(), other));
    nextLogInPicks(other);
    clickOn(kThai, "Cmd1");
    clickOn(kThai, "Cmd5");
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"File Fail !"});
    EXPECT_TRUE(takeOpened().isEmpty());

    nextLogInPicks(recordPath());
    clickOn(kThai, "Cmd1");
    clickOn(kThai, "Cmd5");
    EXPECT_EQ(takeOpened(), QStringList{"ledra2_markquality"});
    EXPECT_EQ(session.vTerm, "1");
}

TEST_F(Panels, OneGoodbyeEndsOnAClickAndTheOtherOnlyInItsTime)
{
    open();
    dialogs.inForm("ledraii_goodbye", [this](QDialog& form) {
        expectTidy(form, "goodbye");
        EXPECT_FALSE(session.isShutDown);
        click(form, "lblDate");
        EXPECT_FALSE(form.isVisible());
    });
    clickOn(kThai, "Cmd9");
    // Puts the flag back to false, so that the second goodbye has to set it again by itself.
    EXPECT_TRUE(std::exchange(session.isShutDown, false));

    dialogs.inForm("ledra_goodbye2", [](QDialog& form) {
        click(form);
        EXPECT_TRUE(form.isVisible());
        auto* timer = form.findChild<QTimer*>("Timer2");
        EXPECT_TRUE(timer->isActive());
        // Shortens the form's own timer to a millisecond once the click is known not to close the
        // form. qWaitFor() keeps events running, without which the timer could not fire.
        timer->setInterval(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    });
    find<QAbstractButton>(window, "btn_Quit").click();
    EXPECT_TRUE(session.isShutDown);
}

class OlderMenus : public Panels {
protected:
    // Takes a way of choosing an entry by its index from 0. Entries 0 to 7 open six forms; the
    // queued log-in and the tools panel account for the other two. Entry 8 is kept out of the loop
    // because it shuts the session down.
    void expectEveryEntryWorks(const std::function<void(int)>& choose)
    {
        nextLogInPicks(recordPath());
        for (int entry = 0; entry < 8; ++entry)
            choose(entry);
        EXPECT_EQ(takeOpened(), (QStringList{"ledra2_markunit", "ledra2_markmidtermfinal", "ledra2_marktotal",
                                             "ledra2_markquality", "ledra2_markliterature", "ledra2_report1"}));
        EXPECT_TRUE(find(window, kTools).isVisible());
        dialogs.inForm("ledraii_goodbye");
        choose(8);
        EXPECT_TRUE(session.isShutDown);
    }
};

TEST_F(OlderMenus, TheMenuBar)
{
    open();
    QMenuBar* bar = makeOlderMenuBar(*screen);
    window.setMenuBar(bar);
    expectTidy(window, "older-menu-bar");
    // Qt::Key has no names for Thai letters, so the character code is cast to a key and the text
    // is passed along with it. Taking the opened forms afterwards leaves an empty list for the
    // full run.
    for (const char16_t letter : {u'พ', u'ค'})
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(letter), QString(QChar(letter)), Qt::AltModifier);
    EXPECT_EQ(takeOpened(), (QStringList{"ledra2_report1", "ledra2_markunit"}));
    expectEveryEntryWorks([bar](int entry) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(entry)).center());
    });
}

TEST_F(OlderMenus, TheShortcutMenu)
{
    open();
    expectEveryEntryWorks([this](int entry) {
        // Popped up afresh for each entry, since Return triggers the active action and closes the
        // menu.
        QMenu* menu = popUpOlderMenu(*screen);
        menu->setActiveAction(menu->actions().at(entry));
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

} // namespace
} // namespace quillery::session
