#pragma once

#include "ratings/characteristics.h"
#include "task_form/save_walk.h"

namespace quillery::ratings {

enum class QualitySave {
    Usual,
    /// The earlier form's second button: it shows every statement, and stores an overall level "X" as it is.
    Older,
};

/// Writes the ratings that have changed, and no others, in one transaction: for each pupil one statement for the
/// levels and one for the sub-items. A failure is shown at once and stops nothing. The tally counts statements.
SaveTally saveQualityRatings(Form& form, const std::vector<QualityRows>& pupils, QualitySave manner);

} // namespace quillery::ratings
