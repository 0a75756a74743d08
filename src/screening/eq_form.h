#pragma once

#include "screening/eq_store.h"
#include "screening/screening_form.h"

namespace quillery::screening {

class DigitBox;
class EqSummaryPage;
class QuestionPage;

/// The emotional-quotient inventory, measured before and after: four pages of items and one of scores.
class EqForm : public ScreeningForm {
    Q_OBJECT

public:
    EqForm(Session& session, QWidget* parent);

private:
    void addTools();
    void addPages();

    void setUp() override;
    void showQuestions();
    Result<Table> load(const QString& id) override;
    void tellUnreadable(const Error& error) override;

    EqColumn measurement() const;
    /// Scores the answers on the pages, shows the scores and returns what stores both.
    Assignments scoreItems();
    void saveItems();
    void saveSummary();
    void importSheets();
    void addStandardItems();

    EqYear m_year;
    QLineEdit* m_status;
    QList<QuestionPage*> m_itemPages;
    QList<DigitBox*> m_answers; ///< Of all pages, in the order of the items.
    EqSummaryPage* m_summary = nullptr;
    Table vTabEQ;
    Table vTabQEQ;
    QList<EqItem> m_key;
    int maxitem = 0;
};

} // namespace quillery::screening
