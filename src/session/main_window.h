#pragma once

#include "session/task.h"

#include <QMainWindow>

namespace quillery::session {

class MainScreen;

inline constexpr QSize kMainWindowSize{1265, 728};

/// The program's one window: empty behind the log-in, then holding the main screen and its menu bar.
/// Only `OnShutdown` closes it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Session& session);

    MainScreen& openMainScreen(OpenForm openForm);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Session& m_session;
};

} // namespace quillery::session
