#pragma once

#include "screening/screening_table.h"
#include "screening/sdq_rules.h"

// The table `SDQ`: what its columns are called, and what a save writes into them.
namespace quillery::screening {

const ScreeningTable& sdqTable();

/// The names of one respondent's columns. Items, questions and scales count from 0.
struct SdqColumns {
    QString letter; ///< Empty for the three respondents together, who have sums and bands only.

    QString item(int item) const;
    QString impactAnswer(int question) const { return letter + 'Q' + kImpactQuestions[question]; }
    QString impactScore() const { return letter + "QX"; }
    QString impactBand() const { return letter + "QMean"; }
    QString sum(int scale) const;
    QString band(int scale) const;
};

/// The scales in the order of summaries, where the total follows the four that it adds up.
inline constexpr PerScale<int> kScalesInSummaries{0, 1, 2, 3, kTotalScale, kStrengthScale};

/// Every sum and band, in the order of the export.
QStringList sdqSummaryColumns();

/// The statements of one save. The first three are the respondents' own, in the order of `Respondent`.
QList<Assignments> sdqUpdates(const PerRespondent<SdqAnswers>& answers, const SdqResult& result, int yearSlot,
                              int time);

} // namespace quillery::screening
