/*
 * Starts the program as a whole, from its settings and log-in to its panels, and checks how it
 * goes on or ends. start() scripts the log-in form and then runs the program's own start, so the
 * script acts from inside that call. Each test begins with a fresh Program in the fixture's
 * folder, and those that need several call restart(). The fixture's session holds the values that
 * the program's own session is compared with.
 */
#include "app/program.h"

#include "foundation/form.h"
#include "foundation/record_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/odbc.h"
#include "support/record_test.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

namespace quillery::app {
namespace {

using namespace test;

// The smallest screen that is accepted; one pixel less either way is refused.
constexpr QSize kScreen{1280, 768};

class StartUp : public RecordTest {
protected:
    // The program opens the same record through a session of its own, so the fixture lets go of
    // its connection first.
    StartUp() { session.connections.disconnect(0); }

    /// `afterPick` can spoil the record between the log-in's reads and those of the start-up.
    bool start(const std::function<void()>& afterPick = {}, QSize screen = kScreen)
    {
        dialogs.inForm("ledraii_start", [&](QDialog& form) {
            // The file is lined up before the click, because the click itself asks for it.
            dialogs.pick(recordPath());
            click(form, "CommandFile");
            if (afterPick)
                afterPick();
            type("1234\n");
        });
        return program->start(screen);
    }

    void restart(session::OpenForm forms = openForm)
    {
        // The old program must be gone before the next is made; a plain assignment would have both
        // alive for a moment.
        program.reset();
        program = Program::inFolder(programFolder(), std::move(forms));
    }

    // Settings and connector are put in place between making the program and starting it, because
    // the log-in already opens the record. The assertion ends only this function, so callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void startWithPanels(bool throughOdbc)
    {
        restart();
        Session& state = program->session();
        state.settings.set("main_screen", "show_panels", "true");
        if (throughOdbc)
            state.connector = [this](const QString& path, const QString&) {
                return openThroughOdbc(path, programFolder());
            };
        ASSERT_TRUE(start());
        showAndActivate(program->window());
    }

    void expectEnded()
    {
        EXPECT_TRUE(program->session().isShutDown);
        // Windows may still exist after the end, but none may be visible.
        EXPECT_THAT(QApplication::topLevelWidgets(), testing::Each(testing::Property(&QWidget::isVisible, false)));
    }

    // Made after the RecordTest base and before the constructor's body runs.
    std::unique_ptr<Program> program = Program::inFolder(programFolder());
};

TEST_F(StartUp, ATeacherLogsInAndCorrectsTheSchoolOnEitherEngine)
{
    for (const bool throughOdbc : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(startWithPanels(throughOdbc));
        Session& state = program->session();
        type("\n"); // one Enter too many after the password presses nothing
        EXPECT_EQ(recordStem(state.key()), "ค21101#312567#1#101");
        EXPECT_EQ(state.EngLishHeader, session.EngLishHeader);
        EXPECT_EQ(state.QL_Title, session.QL_Title);
        EXPECT_NE(state.QL_TeacName, session.QL_TeacName) << "the prefix comes with the first task";
        // The log-in leaves its connection closed; the task below has one open while its form is
        // up.
        EXPECT_FALSE(state.connections[state.QL_Handle].isOpen());

        // A different name for each engine, so the second round cannot pass on what the first one
        // stored in the same record.
        const QString district = throughOdbc ? "แม่ริม" : "ปัว";
        // Scripted before the clicks, since the form runs and closes within the second of them.
        dialogs.inForm("ledra_schoolinfo", [&](QDialog& form) {
            EXPECT_EQ(state.connection().isEmbedded(), !throughOdbc);
            typeInto(form, "sch_amphur", district);
            click(form, "Gbutton1");
        });
        click(find(program->window(), "Container_LedraII"), "Cmd8");
        click(find(program->window(), "Cont_Ledra2_Tools"), "Cmd4");
        EXPECT_EQ(storedValue("SELECT sch_amphur FROM SchoolInformation"), district);
        EXPECT_TRUE(textOf(program->window(), "Label1").contains("อำเภอ" + district));
        // By now a task has run and has completed the name that differed after the log-in.
        EXPECT_EQ(state.QL_TeacName, session.QL_TeacName);
        EXPECT_TRUE(dialogs.takeTitles().isEmpty());
    }
}

TEST_F(StartUp, TheToolsPanelMakesTheScreeningTablesOnEitherEngine)
{
    for (const bool throughOdbc : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(startWithPanels(throughOdbc));
        click(find(program->window(), "Container_LedraII"), "Cmd8");

        for (const QString form : {"admin_sdq2544", "admin_eq2544"}) {
            dialogs.inForm(form, [](QDialog& screening) {
                type("3");
                click(screening, "Gbutton1");
            });
        }
        // The first press finds no table and makes it instead of showing the form, so CmdSDQ is
        // pressed again for the entry.
        for (const QString button : {"CmdSDQ", "CmdSDQ", "CmdEQ"})
            click(program->window(), button);
        // The same key 3 appears as 2 in SSide1 but as 3 in EQ1_A.
        EXPECT_EQ(storedValue("SELECT SMean1 FROM SDQ WHERE SSide1 = 2"), "ปกติ");
        EXPECT_EQ(storedValue("SELECT ID FROM EQ WHERE EQ1_A = 3"), "00101");
        EXPECT_TRUE(dialogs.takeTitles().isEmpty());
        // Without this the second engine would find the tables and not have to make them.
        dropTable("SDQ");
        dropTable("EQ");
    }
}

TEST_F(StartUp, QuittingTheLogInEndsSilentlyAndTheMarkerIsWrittenOnce)
{
    // The second start, a day later, must leave the marker of the first: the text checked below
    // still names the 5th.
    for (const int day : {5, 6}) {
        setClock(QDateTime({2024, 3, day}, {14, 7, 45}));
        restart();
        dialogs.inForm("ledraii_start", [](QDialog& form) { click(form, "Rbutton1"); });
        EXPECT_FALSE(program->start(kScreen));
        expectEnded();
    }
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
    EXPECT_EQ(*readText(programFolder() + "/Fennick.txt"),
              programFolder() + " Create by Ravel2551 Program On 05/03/2024  14:07:45");
}

TEST_F(StartUp, ARecordWithoutItsTeacherOrSubjectEndsTheProgram)
{
    const QByteArray intact = *readFile(recordPath());
    // A missing row is reported as data not found, a missing table as a database that cannot be
    // reached.
    const std::pair<QString, QString> cases[] = {
        {"DELETE FROM TEACHERS", "ไม่พบข้อมูลครู 101 ในฐานข้อมูล "},
        {"DELETE FROM SUBJECTS", "ไม่พบข้อมูลรหัสวิชา ค21101 ในฐานข้อมูล "},
        {"DROP TABLE TEACHERS", "ไม่สามารถติดต่อฐานข้อมูล "},
        {"DROP TABLE SUBJECTS", "ไม่สามารถติดต่อฐานข้อมูล "},
    };
    for (const auto& test : cases) {
        // The changes are made in the file itself, so each case needs the intact bytes back.
        ASSERT_TRUE(replaceFile(recordPath(), intact));
        restart();
        // Spoiled after the record was picked, so the log-in still succeeds and the fault meets
        // the start-up's own reads.
        EXPECT_FALSE(start([&] { change(test.first); }));
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].text.startsWith(test.second + recordPath())) << shown[0].text;
        expectEnded();
    }
}

TEST_F(StartUp, GoesOnWithoutTheSchool)
{
    // Unlike the teacher and the subject, the school is not required: its values stay empty and
    // the start succeeds.
    EXPECT_TRUE(start([this] { dropTable("SchoolInformation"); }));
    EXPECT_EQ(program->session().School_Code, "");
    EXPECT_EQ(program->session().EngLishHeader, "");
}

TEST_F(StartUp, AMissingSchoolColumnCostsOnlyItsOwnValue)
{
    // As in a record made by another version of the school's files.
    EXPECT_TRUE(start([this] { change("ALTER TABLE SchoolInformation DROP COLUMN sch_engprovince"); }));
    const Session& state = program->session();
    EXPECT_EQ(state.School_Code, session.School_Code);
    EXPECT_EQ(state.School_Name, session.School_Name);
    EXPECT_EQ(state.School_Director, session.School_Director);
    // The header is still put together from the school's name; the lost province leaves just the
    // blanks at its end.
    EXPECT_EQ(state.EngLishHeader, storedValue("SELECT sch_engname FROM SchoolInformation").toString() + " School   ");
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
}

TEST_F(StartUp, RefusesASmallScreen)
{
    // Each size fails in one direction by a single pixel and has room to spare in the other.
    for (const QSize screen : {QSize(1279, 1024), QSize(1920, 767)}) {
        restart();
        EXPECT_FALSE(start({}, screen));
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Quillerys"});
        expectEnded();
    }
}

TEST_F(StartUp, SaysWhatIsWrongWithTheSettings)
{
    const QString settings = programFolder() + "/installation.ini";
    // A zero for LastName is refused, and the message must name the setting. Once the file is
    // gone, it must name the path instead.
    ASSERT_TRUE(writeText(settings, readText(settings)->replace("LastName = 4", "LastName = 0")));
    EXPECT_FALSE(Program::inFolder(programFolder()));
    EXPECT_TRUE(dialogs.takeMessages().at(0).text.contains("LastName"));
    QFile::remove(settings);
    EXPECT_FALSE(Program::inFolder(programFolder()));
    EXPECT_TRUE(dialogs.takeMessages().at(0).text.contains(settings));
}

TEST_F(StartUp, TheErrorBoxRetriesOrGivesUp)
{
    program->session().settings.set("support", "maintainer", "ครูแดง");
    // Either answer gives up without ending the program, unlike Abort.
    for (const Answer last : {Answer::Ignore, Answer::TimedOut}) {
        // Two answers for two boxes: Retry runs the action again, it throws again, and the last
        // answer makes guarded() return false.
        dialogs.answer(Answer::Retry);
        dialogs.answer(last);
        EXPECT_FALSE(guarded([] { throw Fault(Error{"Locked.", 5, "UPDATE"}); }));
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].text.startsWith("Error Code : 5\rMessage : Locked.\rProgram : "));
        EXPECT_EQ(shown[0].title, "ขอได้รับความขอบคุณจาก 'ครูแดง'");
    }
    EXPECT_FALSE(program->session().isShutDown);
}

/// Its forms run their own event loops, as in the program.
class RealForms : public Dialogs {
public:
    RealForms() { setCurrent(this); }
    Answer message(QWidget*, const Message&) override { return Answer::Abort; }
};

TEST_F(StartUp, AbortOrTheDesktopEndsTheProgramFromInsideNestedForms)
{
    // The first raises a fault whose box is answered with Abort; the second sends the quit event
    // to the application directly.
    const std::function<void()> waysOut[] = {
        [] { guarded([] { throw Fault("Broken."); }); },
        [] {
            QEvent quit(QEvent::Quit);
            QApplication::sendEvent(qApp, &quit);
        },
    };
    for (const auto& leave : waysOut) {
        // Stands in for the opening of a task with three forms, each run from inside the loop of
        // the one before. The timers fire once the loop of their form turns, so leave is called at
        // the innermost level.
        restart([&](const QString& name, Session& state, QWidget* parent) {
            Form outer(name, state, parent);
            QTimer::singleShot(0, &outer, [&] {
                outer.whileHidden([&] {
                    Form inner("inner", state, parent);
                    QTimer::singleShot(0, &inner, [&] {
                        Form innermost("innermost", state, &inner);
                        QTimer::singleShot(0, &innermost, leave);
                        innermost.run();
                    });
                    inner.run();
                });
                // Reached after the inner loops have unwound: the hidden outer form must not come
                // back, though whileHidden() is over.
                EXPECT_FALSE(outer.isVisible());
                EXPECT_TRUE(outer.isClosed());
            });
            outer.run();
        });
        ASSERT_TRUE(start());
        // Made after start(), because the log-in still needs the scripted dialogs.
        RealForms real;
        // The menu entry is triggered from within exec(), since the nested forms would otherwise
        // run before the main loop does.
        QTimer::singleShot(0, program->window().menuBar()->actions()[1], &QAction::trigger);
        EXPECT_EQ(QApplication::exec(), 0);
        // The scripted dialogs return before real goes out of scope, so the current pointer does
        // not outlive its object.
        Dialogs::setCurrent(&dialogs);
        expectEnded();
        EXPECT_FALSE(program->session().connection().isOpen());
    }
}

} // namespace
} // namespace quillery::app
