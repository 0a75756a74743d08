/*
 * Turns menu entries and buttons into functions that receive the `MainScreen` only when they run,
 * so tables of them can be built before anything is pressed. Work on the screen itself is passed
 * back to it. The four ways to quit share `quitAfter`, which plays a sound, lets the farewell
 * return and then calls `OnShutdown`.
 */
#include "session/commands.h"

#include "foundation/shutdown.h"
#include "foundation/sounds.h"
#include "platform/dialogs.h"
#include "session/goodbye_form.h"
#include "session/login_form.h"
#include "session/main_screen.h"
#include "session/messages.h"
#include "session/repair.h"

namespace quillery::session::commands {

namespace {

void quitAfter(MainScreen& screen, const std::function<void()>& farewell)
{
    PlayWave1(screen.session(), "type.wav");
    farewell();
    OnShutdown(screen.session());
}

} // namespace

Command task(const QString& form)
{
    return task(Task{form});
}

Command task(const Task& task)
{
    // The task is copied into the function, which can outlive the reference passed in.
    return [task](MainScreen& screen) { screen.runTask(task); };
}

void clickSound(MainScreen& screen)
{
    PlayTypeWave(screen.session());
}

void logInAgain(MainScreen& screen)
{
    PlayTypeWave(screen.session());
    LoginForm(screen.session(), &screen).run();
    // Done however the form was left, since the picture and the codes come from the session that
    // it changed.
    screen.showTeacher();
}

void showTools(MainScreen& screen)
{
    if (mayRunTasks(screen.session(), &screen))
        screen.showTools();
}

void leaveTools(MainScreen& screen)
{
    PlayTypeWave(screen.session());
    screen.leaveTools();
}

void repair(MainScreen& screen)
{
    repairLastRecord(screen.session(), &screen);
}

void changeSubject(MainScreen& screen)
{
    quitAfter(screen, [&] { showMessage(&screen, messages::startAgain); });
}

void quit(MainScreen& screen)
{
    quitAfter(screen, [] {});
}

void quitAfterGoodbye(MainScreen& screen)
{
    quitAfter(screen, [&] { GoodbyeForm(GoodbyeForm::ledraii_goodbye, screen.session(), &screen).run(); });
}

void quitAfterLongGoodbye(MainScreen& screen)
{
    // This variant ignores mouse presses, so a click does not cut it short.
    quitAfter(screen, [&] { GoodbyeForm(GoodbyeForm::ledra_goodbye2, screen.session(), &screen).run(); });
}

} // namespace quillery::session::commands
