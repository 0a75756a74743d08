#pragma once

#include "foundation/session.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quillery::session {

/// The log-in form's hidden half: the fields of the chosen record's name, a list of the records in their folder from
/// which to fill them, and the two language buttons.
class RecordFields : public QWidget {
    Q_OBJECT

public:
    RecordFields(Session& session, QWidget* parent);

    RecordKey key() const;
    QString folder() const;
    void setRecord(const RecordKey& key, const QString& folder);

signals:
    void languageChosen(bool english);

private:
    void setKey(const RecordKey& key);
    void offerChoices(const QString& level, const QString& yearth, const QString& term);
    void setLanguage(bool english);
    void browse();
    void listFolder();
    void takeListed(const QString& entry);

    Session& m_session;
    bool m_english = false;
    QLineEdit* m_code;
    QLineEdit* m_teacher;
    QComboBox* m_level;
    QComboBox* m_yearth;
    QLineEdit* m_schoolYear;
    QComboBox* m_term;
    QLineEdit* m_folder;
    QComboBox* m_listing;
    std::vector<QLabel*> m_captions;
    std::vector<QLabel*> m_listedDates;
};

/// The dialog in which a record is picked.
std::optional<QString> pickRecordFile(QWidget* parent, const QString& folder);

} // namespace quillery::session
