/*
 * Builds the frame of the session: a blank, centred window at first, which openMainScreen() fills
 * with the main screen and a menu bar whose entries run on that screen. The session is held by
 * reference and must outlive the window.
 */
#include "session/main_window.h"

#include "session/artwork.h"
#include "session/main_screen.h"
#include "session/menus.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace quillery::session {

namespace {
constexpr QColor kEmptyWindow{78, 78, 78};
}

MainWindow::MainWindow(Session& session)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint),
      m_session(session)
{
    setWindowTitle(session.ProgName);
    setWindowIcon(QPixmap::fromImage(logoPicture(64)));
    setMinimumSize(kMainWindowSize);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kMainWindowSize, screen()->geometry()));
}

MainScreen& MainWindow::openMainScreen(OpenForm openForm)
{
    auto* mainScreen = new MainScreen(m_session, std::move(openForm));
    setWindowTitle(m_session.ProgName);
    setCentralWidget(mainScreen);
    setMenuBar(makeMenuBar(*mainScreen));
    // Not on a panel button: a second Enter after the password would press it.
    mainScreen->show();
    mainScreen->setFocus();
    return *mainScreen;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An event that is not accepted leaves the window open, so isShutDown has to be true before
    // close() is called; until then the title bar's close command has no effect.
    event->setAccepted(m_session.isShutDown);
}

void MainWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), kEmptyWindow);
}

} // namespace quillery::session
