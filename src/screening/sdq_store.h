#pragma once

#include "screening/screening_table.h"
#include "screening/sdq_rules.h"

// The table `SDQ`: what its columns are called, and what a save writes into them.
namespace quillery::screening {

const ScreeningTable& sdqTable();

/// The names of one respondent's columns.
struct SdqColumns {
    QStringList items;
    QStringList impactAnswers;
    QString impactScore;
    QString impactBand;
    PerScale<QString> sums;
    PerScale<QString> bands;
};

const SdqColumns& columnsOf(Respondent respondent);
/// Of the three respondents together, who have sums and bands only.
const SdqColumns& combinedColumns();

/// The columns of all three respondents' answers.
QStringList sdqAnswerColumns();
/// What a row with those columns holds. Null is no answer.
PerRespondent<SdqAnswers> storedSdqAnswers(const Row& row);

/// The scales in the order of summaries, where the total follows the four that it adds up.
inline constexpr PerScale<int> kScalesInSummaries{0, 1, 2, 3, kTotalScale, kStrengthScale};

/// Every sum and band, in the order of the export.
QStringList sdqSummaryColumns();

/// The statements of one save. The first three are the respondents' own, in the order of `Respondent`.
QList<Assignments> sdqUpdates(const PerRespondent<SdqAnswers>& answers, const SdqResult& result, int yearSlot,
                              int time);

} // namespace quillery::screening
