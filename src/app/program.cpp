/*
 * Carries one run from loading the settings to the open main screen, and ends the session if any
 * step on the way fails. Log-in leaves the record's path and the codes in the session; reading the
 * record uses them to fill in the names that the session still lacks. Faults and the desktop's
 * quit request are routed to this object for as long as it exists.
 */
#include "app/program.h"

#include "app/error_box.h"
#include "app/messages.h"
#include "foundation/record_file.h"
#include "foundation/record_store.h"
#include "foundation/shutdown.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "session/login_form.h"
#include "session/school_store.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <tuple>

namespace quillery::app {

namespace {
constexpr QSize kSmallestScreen{1280, 768};
}

std::unique_ptr<Program> Program::inFolder(const QString& folder, session::OpenForm forms)
{
    auto started = Session::start(folder);
    if (!started) {
        showMessage(nullptr, messages::badSettings.with(folder, started.error().text));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Program>(new Program(std::move(*started), std::move(forms)));
}

// Members are initialised in the order of their declaration. The session comes first because the
// handler and the window use it, and the handler precedes the window so that it is in place while
// the window is built.
Program::Program(std::unique_ptr<Session> session, session::OpenForm forms)
    : m_session(std::move(session)), m_forms(std::move(forms)),
      m_outerHandler(setFaultHandler([this](const Fault& fault) { return ErrorOccure(*m_session, fault); })),
      m_window(*m_session)
{
    // A filter on the application object sees the events of other objects too, hence the test of
    // `watched` in eventFilter().
    qApp->installEventFilter(this);
}

Program::~Program()
{
    qApp->removeEventFilter(this);
    // The handler captures `this`, so it must not outlast the object.
    setFaultHandler(m_outerHandler);
}

bool Program::start(QSize screenSize)
{
    writeMarkerFile();
    m_window.show();

    // Set only after the last step, so a refusal or a fault on the way leaves it false and the
    // session is shut down below.
    bool started = false;
    guarded([&] {
        // The order matters: readRecord() needs the path and codes that log-in puts into the
        // session.
        if (!logIn() || !readRecord() || !fitsScreen(screenSize))
            return;
        m_window.openMainScreen(m_forms);
        started = true;
    });
    // The pop-up would lie over the menu bar, telling of work that is done.
    hideStatus();
    if (!started)
        OnShutdown(*m_session);
    // Asks the session instead of `started`, since it may also have been shut down while the main
    // screen was opening.
    return !m_session->isShutDown;
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop's request, as at log-off. The main window would refuse it.
    if (event->type() == QEvent::Quit && watched == qApp)
        OnShutdown(*m_session);
    // False lets the event go on to its receiver.
    return false;
}

void Program::writeMarkerFile()
{
    const QString path = pathIn(m_session->DataPath, {"Fennick.txt"});
    if (QFileInfo::exists(path))
        return;
    // Nothing reads it, so a folder that cannot be written to is no reason to trouble the teacher.
    std::ignore = writeText(path, m_session->DataPath + " Create by Ravel2551 Program On "
                                      + now().toString("dd/MM/yyyy  HH:mm:ss"));
}

bool Program::logIn()
{
    session::LoginForm(*m_session, &m_window).run();
    // An empty path, a folder or a missing file counts as a failed log-in.
    return m_session->QL_PassTask && QFileInfo(m_session->QL_FullName).isFile();
}

bool Program::readRecord()
{
    Session& state = *m_session;
    const QString path = state.QL_FullName;
    const Message connectFail = record_messages::connectFail.with(path);
    xDisplay("Using..." + path);

    const int handle = QuilleryOpenFull(state, &m_window, path);
    if (handle <= 0)
        return failWith(connectFail);
    state.QL_Handle = handle;
    // Disconnects on every way out, including a throw, so `record` must not be used beyond this
    // function.
    const auto close = qScopeGuard([&] { state.connections.disconnect(handle); });
    Connection& record = state.connections[handle];

    session::loadSchool(state, record);

    const auto teacher = readRecordTeacher(record, state.QL_TeacCode);
    // There are two levels of absence: an empty outer value means that the read failed, an empty
    // inner one that the record has no such teacher. Each gets its own message, and the subject
    // below is treated alike.
    if (!teacher || !*teacher)
        return failWith(teacher ? messages::noTeacher.with(path, state.QL_TeacCode) : connectFail);
    state.QL_TeacName = (*teacher)->name();

    const auto subject = readRecordSubject(record, state.QL_Code);
    if (!subject || !*subject)
        return failWith(subject ? messages::noSubject.with(path, state.QL_Code) : connectFail);
    state.QL_Title = (*subject)->title;
    return true;
}

bool Program::fitsScreen(QSize screenSize)
{
    // Exactly 1280 by 768 passes, while 1366 by 700 fails on its height.
    if (screenSize.width() < kSmallestScreen.width() || screenSize.height() < kSmallestScreen.height())
        return failWith(messages::smallScreen.with(m_session->ProgName));
    return true;
}

bool Program::failWith(const Message& message)
{
    showMessage(&m_window, message);
    return false;
}

} // namespace quillery::app
