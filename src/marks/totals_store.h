#pragma once

#include "marks/totals.h"
#include "task_form/save_walk.h"

namespace quillery::marks {

/// Every full mark of the subject. A subject that has lost its rows is a failure.
Result<TotalsScheme> readTotalsScheme(Connection& connection, const QString& code);

struct ClassTotals {
    std::vector<PupilRow> rows;
    /// For each row, the three parts as its stored unit and sub-part marks give them.
    std::vector<std::array<Mark, kPartCount>> rebuiltParts;
};

Result<ClassTotals> readTotals(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                               const TotalsScheme& scheme);

/// The three parts, the total and the grade go into `TRANSCRIPTS` together.
SaveStep totalsSaveStep(Connection& connection, const RecordKey& key);

/// Sets the bounds of every `tabgrade` row of the band's grade.
Status writeGradeBand(Connection& connection, const GradeBand& band);

} // namespace quillery::marks
