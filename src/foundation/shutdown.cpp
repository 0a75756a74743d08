/*
 * Marks the session as shut down, closes the visible top-level windows and asks the event loop to
 * quit.
 */
#include "foundation/shutdown.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <utility>
#include <vector>

namespace quillery {

void OnShutdown(Session& session)
{
    // A close handler that calls this again finds the flag set and returns at once.
    if (std::exchange(session.isShutDown, true))
        return;

    // Closing one window may destroy another.
    const QWidgetList open = QApplication::topLevelWidgets();
    // The guarded pointers turn null when their window is destroyed.
    for (const QPointer<QWidget>& window : std::vector<QPointer<QWidget>>(open.begin(), open.end())) {
        if (!window || !window->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }
    QCoreApplication::quit();
}

} // namespace quillery
