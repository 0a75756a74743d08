#pragma once

#include "foundation/form.h"

#include <span>
#include <vector>

class QLineEdit;

namespace quillery::session {

/// Shows and corrects the school's address, people and English names. It runs on the task's connection.
class SchoolForm : public Form {
    Q_OBJECT

public:
    SchoolForm(Session& session, QWidget* parent);

    struct Field {
        const char* column;
        const char* caption;
        bool fillsRow = false;
    };

protected:
    void setUp() override;

private:
    QLayout* buildHeader();
    QWidget* buildCard(const QString& heading, std::span<const Field> fields);
    QLineEdit* buildBox(const QString& column);

    Row enteredSchool() const;
    void save();

    Row m_stored;
    std::vector<QLineEdit*> m_boxes; ///< Each is named after its column.
};

} // namespace quillery::session
