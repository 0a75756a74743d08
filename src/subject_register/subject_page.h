#pragma once

#include "platform/result.h"
#include "subject_register/subject.h"

#include <QWidget>

namespace quillery {
class Form;
}

namespace quillery::subject_register {

class SubjectDraft;
class TickList;

/// The subject's identity, its hours, and the strands, standards and indicators that it covers.
class SubjectPage : public QWidget {
    Q_OBJECT

public:
    SubjectPage(Form& form, SubjectDraft& draft, const Identity& identity, const Lookups& lookups);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum List { Strands, Standards, Indicators };

    QLayout* makeIdentity(const Lookups& lookups);
    QLayout* makeClassification(const Lookups& lookups);
    QLayout* makeHours();
    QLayout* makeLists();

    void pick(List list, QWidget* box);
    Result<Table> readOffered(List list) const;
    /// Whether it changed the lists.
    bool takePicked(List list, const QList<QStringList>& picked);

    Form& m_form;
    SubjectDraft& m_draft;
    Identity m_identity;
    QWidget* m_curriculum = nullptr;
    QWidget* m_ruleAboveLists = nullptr;
    TickList* m_tickList = nullptr;
};

} // namespace quillery::subject_register
