#pragma once

#include "session/main_screen.h"
#include "session/main_window.h"
#include "support/record_test.h"

namespace quillery::session {

/// The main screen as the start-up leaves it. Task forms are not opened; their names are noted.
class MainScreenTest : public test::RecordTest {
protected:
    MainScreenTest()
    {
        session.connections.disconnect(0);
        change("UPDATE TEACHERS SET Stop_Date = NULL");
    }

    void open()
    {
        screen = &window.openMainScreen([this](const QString& name, Session&, QWidget*) {
            opened << name + (session.connection().isOpen() ? "" : " (no record)");
            if (inForm)
                inForm();
        });
        test::showAndActivate(window);
    }

    QStringList takeOpened() { return std::exchange(opened, {}); }

    /// Whether a task has ended with its stamp since the last call.
    bool takeStopStamp()
    {
        const bool stamped = storedValue("SELECT Stop_Date FROM TEACHERS WHERE TeacCode = '101'").isValid();
        change("UPDATE TEACHERS SET Stop_Date = NULL");
        return stamped;
    }

    MainWindow window{session};
    MainScreen* screen = nullptr;
    QStringList opened;
    std::function<void()> inForm;
};

} // namespace quillery::session
