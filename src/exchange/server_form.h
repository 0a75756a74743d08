#pragma once

#include "exchange/grade_list_store.h"
#include "foundation/form.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTableView;

namespace quillery::exchange {

class GradeListModel;

/// The tools for the online copy of the subject record. They only read, and until the online service opens their
/// buttons stay disabled.
class ServerForm : public Form {
    Q_OBJECT

public:
    ServerForm(Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    QWidget* makeServerCard();
    QWidget* makeGridCard();
    QLayout* makeButtons();

    QString database() const;
    Result<std::unique_ptr<Connection>> connectOnline() const;

    void testConnection();
    void showLocalGrades();
    void showOnlineGrades();
    void showGrades(Result<std::vector<PupilGrades>> grades, const QString& status);

    QLineEdit* m_fileBox = nullptr;
    QTableView* m_grid = nullptr;
    GradeListModel* m_grades = nullptr;
    QLabel* m_status = nullptr;
    QAbstractButton* m_closeButton = nullptr;
};

} // namespace quillery::exchange
