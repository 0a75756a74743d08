#pragma once

#include <QWidget>

class QGridLayout;

namespace quillery::subject_register {

class SubjectDraft;
class TickList;

/// The twenty units, and the full marks of the parts of the result. Nothing here has to add up: the mark forms rescale.
class SchemePage : public QWidget {
    Q_OBJECT

public:
    explicit SchemePage(SubjectDraft& draft);

private:
    QLayout* makeUnits();
    void addUnit(QGridLayout* table, int unit);
    QLayout* makeParts();

    void pickIndicators(int unit, QWidget* box, const QWidget* button);

    SubjectDraft& m_draft;
    TickList* m_tickList = nullptr;
    const QWidget* m_lowestListButton = nullptr;
};

} // namespace quillery::subject_register
