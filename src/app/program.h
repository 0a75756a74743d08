#pragma once

#include "app/forms.h"
#include "platform/error_guard.h"
#include "platform/message.h"
#include "session/main_window.h"

#include <QObject>

#include <memory>

namespace quillery::app {

/// One run of the program, from the log-in to the main screen. While it lives it answers faults and quit requests.
class Program : public QObject {
    Q_OBJECT

public:
    /// Null, after a message, when the installation's settings in `folder` cannot be used.
    static std::unique_ptr<Program> inFolder(const QString& folder, session::OpenForm forms = openForm);
    ~Program() override;

    /// Logs the teacher in and opens the main screen. After false the program has ended; else the event loop may run.
    bool start(QSize screenSize);

    Session& session() { return *m_session; }
    session::MainWindow& window() { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program(std::unique_ptr<Session> session, session::OpenForm forms);

    void writeMarkerFile();
    bool logIn();
    bool readRecord();
    bool fitsScreen(QSize screenSize);
    bool failWith(const Message& message);

    std::unique_ptr<Session> m_session;
    session::OpenForm m_forms;
    FaultHandler m_outerHandler;
    session::MainWindow m_window;
};

} // namespace quillery::app
