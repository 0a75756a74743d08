/*
 * Works the main screen through its numbered pads, menu and picture. The fixture's opener notes
 * the name of each task form instead of showing it, adds "(no record)" if the connection is
 * closed, and runs `inForm` in its place. A task opens the record, runs its form, stamps Stop_Date
 * and closes the record again, and the tests break this chain at different points. Because the
 * fixture clears the stamp beforehand, a stamp found by `takeStopStamp` comes from a task that has
 * ended.
 */
#include "platform/clock.h"
#include "session/main_screen_fixture.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QTest>

namespace quillery::session {
namespace {

using namespace test;

class Screen : public MainScreenTest {
protected:
    void choosePad(int number) { press(Qt::Key(Qt::Key_0 + number), Qt::AltModifier); }
};

TEST_F(Screen, ShowsTheSessionAndKeepsTheTime)
{
    // One second before the new year, so a single step changes the minute, the day and the year.
    // The years shown are 543 ahead: 2024 is 2567.
    setClock(QDateTime({2024, 12, 31}, {23, 59, 59}));
    open();
    expectTidy(window, "main-screen");
    EXPECT_EQ(window.size(), QSize(1265, 728));
    EXPECT_LE(window.menuBar()->sizeHint().width(), window.width());
    EXPECT_EQ(window.windowTitle(), "Quillerys Program Version 2024");
    EXPECT_EQ(session.Report_From, "รายงานจาก : Quillerys Program Version 2024");
    EXPECT_EQ(textOf(window, "Label2"), "ชั้นมัธยมศึกษาปีที่ 1  ปีการศึกษา 2567   ภาคเรียนที่  1");
    EXPECT_EQ(textOf(window, "lblStatus"), "รหัสครู 101  " + session.QL_TeacName);
    EXPECT_EQ(textOf(window, "lblStatus1"), "รหัสวิชา ค21101  " + session.QL_Title);
    EXPECT_EQ(textOf(window, "lblStatus2"), recordPath());
    EXPECT_FALSE(find(window, "Container_LedraII").isVisible());

    const auto clock = [this] { return textOf(window, "Label6") + ' ' + textOf(window, "Label7"); };
    EXPECT_EQ(clock(), "31/12/2567 23:59");
    setClock(now().addSecs(1));
    // The screen updates its clock by itself, so the test has to wait for the change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock() == "01/01/2568 00:00"; }));

    // Stands for a form that edits the school. The title must be built anew from the session once
    // the task is over.
    inForm = [this] {
        session.School_Name = "ใหม่  ";
        session.School_Amphur.clear();
        session.School_Province = "น่าน";
    };
    choosePad(7);
    EXPECT_EQ(textOf(window, "Label1"), "โรงเรียนใหม่  อำเภอ  จังหวัดน่าน");
}

TEST_F(Screen, EachPadOpensItsFormOnAConnectionOfItsOwn)
{
    open();
    for (int pad = 2; pad <= 9; ++pad) {
        choosePad(pad);
        EXPECT_TRUE(takeStopStamp()) << pad;
        EXPECT_FALSE(session.connection().isOpen()) << pad;
    }
    QMenuBar& bar = *window.menuBar();
    // The second entry of the menu does the same as pad 2, so its form closes the expected list.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(bar.actions()[1]).center());
    EXPECT_EQ(takeOpened(), (QStringList{"ledra3_markunit", "ledra3_markmidtermfinal", "ledra3_marktotal",
                                         "ledra3_markquality", "ledra3_markliterature", "ledra3_report",
                                         "ledra3_absent", "ledra3_server", "ledra3_markunit"}));
}

TEST_F(Screen, AfterAFailedOpenEveryTaskIsRefused)
{
    open();
    QFile::remove(recordPath());
    for (const auto& [pad, forms] :
         {std::pair(2, QStringList()), std::pair(9, QStringList{"ledra3_server (no record)"})}) {
        // The failed open of the round before has cleared the flag. That is also why the second
        // press in each round asks for the password instead of looking for the file again.
        session.QL_PassTask = true;
        choosePad(pad);
        choosePad(pad);
        EXPECT_EQ(dialogs.takeTitles(), (QStringList{"DataBase Not Found ?", "Require Password ?"}));
        // Pad 9 opens its form even without a record, but only on the first press. The second is
        // refused like any other task.
        EXPECT_EQ(takeOpened(), forms);
    }
    EXPECT_FALSE(QFile::exists(recordPath()));
}

TEST_F(Screen, NoFormOpensOnTheClosedConnectionOfTheStartUp)
{
    open();
    ASSERT_GT(session.QL_Handle, 0);
    session.QL_FullName.replace("#101.", "#102.");
    choosePad(2);
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"File Fail !"});
    EXPECT_TRUE(takeOpened().isEmpty());
    // Unlike a failed open, this refusal leaves the session logged in.
    EXPECT_TRUE(session.QL_PassTask);
}

TEST_F(Screen, AFormThatThrowsStillEndsItsTask)
{
    open();
    setFaultHandler([](const Fault&) { return Recovery::GiveUp; });
    inForm = [] { throw Fault("Broken."); };
    choosePad(2);
    EXPECT_TRUE(takeStopStamp());
    EXPECT_FALSE(session.connection().isOpen());
}

TEST_F(Screen, OnlyItsOwnWaysOutEndTheProgram)
{
    open();
    // Leaving must work without a password.
    session.QL_PassTask = false;
    // A single click on the picture does nothing. Only the double click below is a way out, and
    // the window refuses an ordinary close.
    click(window, "Image1");
    EXPECT_FALSE(window.close());

    const std::pair<std::function<void()>, QStringList> waysOut[] = {
        {[this] { choosePad(1); }, {"New Subject Select"}},
        {[this] { choosePad(0); }, {}},
        {[this] { QTest::mouseDClick(&find(window, "Image1"), Qt::LeftButton); }, {}},
    };
    for (const auto& [leave, titles] : waysOut) {
        session.isShutDown = false;
        showAndActivate(window);
        leave();
        EXPECT_TRUE(session.isShutDown);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(dialogs.takeTitles(), titles);
    }
}

TEST_F(Screen, AColourSchemeRunsFromLightToDark)
{
    open();
    find<QAbstractButton>(window, "CmdRed").click();
    ASSERT_EQ(screen->shades().size(), 62);
    EXPECT_EQ(screen->shades()[31], QColor(255, 2, 2));
    EXPECT_EQ(screen->shades()[32], QColor(247, 0, 0));
    // The dark half falls by 8 a step: from index 32 to 61 there are 29 steps, and 247 - 29 * 8 =
    // 15.
    EXPECT_EQ(screen->shades()[61], QColor(15, 0, 0));
    find<QAbstractButton>(window, "CmdRed2").click();
    EXPECT_EQ(screen->shades()[61], QColor(15, 0, 11));
}

} // namespace
} // namespace quillery::session
