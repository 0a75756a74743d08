#pragma once

#include "platform/result.h"
#include "task_form/pupil_row.h"

#include <functional>

namespace quillery {

/// What may be typed into a column of the grid. Values that a sum, a fill or an import writes do not pass through it.
struct EntryRule {
    /// A regular expression for the text while it is being typed.
    QString mask;
    /// The value that the finished text stands for, or the line that tells the teacher why it is refused.
    std::function<Result<Cell>(const QString& text)> accept;
};

/// A whole number from `lowest` to `highest`, or a blank.
EntryRule numberRule(int lowest, int highest);

} // namespace quillery
