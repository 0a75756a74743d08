#pragma once

#include "session/commands.h"
#include "session/task.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QLabel;

namespace quillery {
class PhotoBox;
}

namespace quillery::session {

struct Gradient;

/// What stays on the screen for the whole session: the school, the class, the teacher, the subject and the clock.
/// Every command of the menus and the panels runs on it.
class MainScreen : public QWidget {
    Q_OBJECT

public:
    MainScreen(Session& session, OpenForm openForm, QWidget* parent = nullptr);

    Session& session() const { return m_session; }

    /// Runs `command` as a user action.
    void run(const Command& command);
    void wire(QAbstractButton* button, Command command);

    void runTask(const Task& task);
    void showTools();
    void leaveTools();
    /// Shows who is logged in now: their photo, when the record's folder has one, takes the logo's place.
    void showTeacher();

    /// The shades of the colour scheme last chosen.
    const std::vector<QColor>& shades() const { return m_shades; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildRecordCard();
    void buildHiddenLabels();
    void buildHiddenButtons();

    bool isEnglish() const { return m_session.nLanguage == "2"; }
    void showSchool();
    void showTime();
    void showPanel(QWidget* panel);
    void chooseLanguage(const QString& language);
    void applyGradient(const Gradient& gradient);

    Session& m_session;
    OpenForm m_openForm;

    QLabel* m_schoolLine = nullptr;
    QLabel* m_classLine = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_time = nullptr;
    PhotoBox* m_picture = nullptr;
    QWidget* m_thaiPanel = nullptr;
    QWidget* m_englishPanel = nullptr;
    QWidget* m_toolsPanel = nullptr;

    QLabel* m_databaseLine = nullptr;
    QLabel* m_teacherCode = nullptr;
    QLabel* m_subjectCode = nullptr;
    std::vector<QColor> m_shades;
    QPixmap m_wallpaper;
};

} // namespace quillery::session
