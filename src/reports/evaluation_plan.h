#pragma once

#include "platform/table.h"

namespace quillery::reports {

struct EvaluationPlan {
    /// `bLine`, a row for each unit that is set up: `Col1` to `Col6` are its name, indicators, hours, full mark, tasks
    /// and whether it decides the result, and `Unit` is its number.
    Table lines;
    bool hoursDisagree = false; ///< The units' hours are not the subject's.
    bool marksDisagree = false; ///< Their full marks are not that of the units' part.
};

EvaluationPlan evaluationPlan(const Row& subject);

} // namespace quillery::reports
