#pragma once

#include "platform/message.h"
#include "task_form/class_store.h"

namespace quillery {

class Form;
class PupilModel;

/// One statement of a row's save. It runs when any of its columns has changed, and writes them all.
struct SaveStep {
    std::vector<int> columns;
    RowWriter write;
    QString savedRemark;
    QString failedRemark;
    /// Filled like `task_messages::firstWriteFail`.
    Message failure;
};

/// Each changed row counts once.
struct SaveTally {
    int saved = 0;
    int failed = 0;
    /// When false nothing reached the file, and the grid must keep its edits.
    bool committed = false;
};

/// Writes the changed rows in one transaction, each by its `steps` in order. A failed step is shown at once and ends
/// its row; it does not undo the others. The remarks say how each row ended, and what is in the file goes into the
/// shadows.
SaveTally saveChangedRows(Form& form, PupilModel& pupils, const std::vector<SaveStep>& steps);

} // namespace quillery
