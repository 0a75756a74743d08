#pragma once

#include "screening/sdq_rules.h"

class QLabel;
class QTabWidget;

namespace quillery::screening {

class QuestionPage;

/// One respondent's copy of the questionnaire, as two pages: the items on the front, the impact part on the back.
class SdqSheet {
public:
    /// Adds its pages to `pages`, which owns them.
    SdqSheet(Respondent respondent, QTabWidget& pages, const QString& programName);

    /// `item` counts from 0.
    void setQuestion(int item, const QString& text);

    SdqAnswers answers() const;
    void showAnswers(const SdqAnswers& answers);
    /// Shows the respondent's columns of a row of `SDQ`.
    void showStored(const Row& row);
    void showScore(SdqMethod method, const SdqScore& score);

private:
    void buildFront(const QString& programName);
    void buildBack(const QString& programName);
    void showBand(int scale, SdqMethod method, const QString& band);

    Respondent m_respondent;
    QuestionPage* m_front;
    QuestionPage* m_back;
    PerScale<QLabel*> m_sums{};
    PerScale<QLabel*> m_bands{};
    QLabel* m_impactScore = nullptr;
    QLabel* m_impactBand = nullptr;
};

} // namespace quillery::screening
