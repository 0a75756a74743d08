#pragma once

#include "foundation/controls/buttons.h"
#include "foundation/form.h"

class QLabel;
class QLineEdit;

namespace quillery::session {

class RecordFields;

/// The teacher picks a subject record file and gives their password. The outcome is in the session: `QL_PassTask` and
/// `QL_FullName` after a log-in, the subject code "EXIT" after leaving without one.
class LoginForm : public Form {
    Q_OBJECT

public:
    LoginForm(Session& session, QWidget* parent);

    void done(int result) override;

protected:
    void setUp() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildBanner();
    QWidget* buildCard();
    QLayout* buildFileRow();
    QLayout* buildPasswordRow();
    QLayout* buildButtonRow();

    void forgetPick();
    void pick();
    void refusePick(int rule);
    bool readPicked(const RecordKey& key);

    void start();
    void refusePassword();
    bool canOpenRecord();

    RecordFields* m_fields = nullptr;
    QLabel* m_title = nullptr;
    QLineEdit* m_fileName = nullptr;
    QAbstractButton* m_pickButton = nullptr;
    QLabel* m_pathLine = nullptr;
    QLabel* m_teacherLine = nullptr;
    QLabel* m_subjectLine = nullptr;
    QLabel* m_passwordCaption = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_warning = nullptr;
    HoverButton* m_startButton = nullptr;

    QString m_path;
    QString m_expectedPassword;
    int m_wrongEntries = 0;
};

} // namespace quillery::session
