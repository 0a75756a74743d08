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
    std::vector<Failure> failures;
};

/// Sums the absence records of the teacher's pupils in `scope` into `TRANSCRIPTS.AbsentHours`. It belongs in the
/// transaction that changed the records, so that a program cut short leaves no records without their totals.
/// A pupil without records gets 0 only as `OnePupil`: the others may have had their totals typed into the summary.
RollUp rollUp(Connection& connection, const RecordKey& key, const RollUpScope& scope);

} // namespace quillery::attendance
