#pragma once

#include "foundation/session.h"

#include <variant>
#include <vector>

namespace quillery::attendance {

struct AllPupils {};
struct OneRoom {
    int number;
};
struct OnePupil {
    QString id;
};
using RollUpScope = std::variant<AllPupils, OneRoom, OnePupil>;

struct RollUp {
    struct Failure {
        QString id;
        Error error;
    };

    /// When false no total was tried.
    bool summed = false;
    int written = 0;
    int failed = 0;
    /// A transaction that fails loses every total, and stands here once, under the first pupil.
    std::vector<Failure> failures;
};

/// Sums the absence records of the teacher's pupils in `scope` into `TRANSCRIPTS.AbsentHours`, and commits.
/// A pupil without records gets 0 only as `OnePupil`: the others may have had their totals typed into the summary.
RollUp rollUp(Connection& connection, const RecordKey& key, const RollUpScope& scope);

} // namespace quillery::attendance
