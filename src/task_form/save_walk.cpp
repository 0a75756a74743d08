/*
 * Saves the changed rows of a grid in one transaction and records in each row how it went. plan()
 * picks the steps that each row needs, writeAll() runs them and commits, and recordOutcome()
 * brings remarks and shadows up to date. Rows are altered only after the transaction's result is
 * known. A failing row does not stop the others, and what its earlier steps wrote is committed
 * with the rest.
 */
#include "task_form/save_walk.h"

#include "foundation/dates.h"
#include "foundation/form.h"
#include "task_form/pupil_model.h"

#include <algorithm>
#include <functional>

namespace quillery {

namespace {

// The steps are pointers into the caller's list, which must stay unchanged while the save runs.
// plan() keeps no row without steps, so steps.back() always exists.
struct RowSave {
    int row;
    std::vector<const SaveStep*> steps; ///< Those that the row needs.
    size_t written = 0;                 ///< How many of them succeeded.

    bool isComplete() const { return written == steps.size(); }
};

std::vector<RowSave> plan(const PupilModel& pupils, const std::vector<SaveStep>& steps)
{
    std::vector<RowSave> saves;
    for (int index = 0; index < pupils.rowCount(); ++index) {
        const PupilRow& row = pupils.rows()[index];
        RowSave save{index};
        for (const SaveStep& step : steps) {
            if (std::ranges::any_of(step.columns, [&row](int column) { return row.isChanged(column); }))
                save.steps.push_back(&step);
        }
        if (!save.steps.empty())
            saves.push_back(std::move(save));
    }
    return saves;
}

/// Runs the row's steps up to the first that fails.
Status write(const PupilRow& row, RowSave& save)
{
    const QString stamp = This_Time_Stamps();
    for (const SaveStep* step : save.steps) {
        QVariantList values;
        // All of the step's columns are passed in their order, the unchanged ones with their
        // stored values.
        for (const int column : step->columns)
            values << row.valueToSave(column).toVariant();
        if (Status written = step->write(row.pupil, values, stamp); !written)
            return written;
        // Counted only after success, so after a failure steps[written] is the step that failed;
        // the message and the remark rely on this.
        ++save.written;
    }
    return done;
}

bool writeAll(Form& form, const PupilModel& pupils, std::vector<RowSave>& saves)
{
    Transaction transaction(form.connection());
    if (!transaction.begun())
        return false;
    int failures = 0;
    for (RowSave& save : saves) {
        const PupilRow& row = pupils.rows()[save.row];
        if (const Status written = write(row, save); !written) {
            form.tell(save.steps[save.written]->failure.with(form.session().key().code, row.pupil.ID, row.pupil.NameX,
                                                             written.error().statement, ++failures));
        }
    }
    // Through ODBC a read-only or locked file refuses row after row, and then has nothing against the commit.
    const bool allRefused = failures > 0 && std::ranges::all_of(saves, std::logical_not(), &RowSave::written);
    return !allRefused && transaction.commit();
}

void recordOutcome(PupilRow& row, const RowSave& save)
{
    row.Remark = save.isComplete() ? save.steps.back()->savedRemark : save.steps[save.written]->failedRemark;
    for (size_t step = 0; step < save.written; ++step) {
        // Value and shadow become equal, so the column no longer counts as changed. Columns of a
        // failed step are left alone and stay due for the next save.
        for (const int column : save.steps[step]->columns)
            row.shadows[column] = row.values[column] = Cell(row.valueToSave(column));
    }
}

} // namespace

SaveTally saveChangedRows(Form& form, PupilModel& pupils, const std::vector<SaveStep>& steps)
{
    std::vector<RowSave> saves = plan(pupils, steps);
    SaveTally tally;
    tally.committed = writeAll(form, pupils, saves);
    for (RowSave& save : saves) {
        // Without a commit nothing was kept, so even a row whose steps all succeeded counts as
        // failed and gets the failure remark of its first step.
        if (!tally.committed)
            save.written = 0;
        ++(save.isComplete() ? tally.saved : tally.failed);
        pupils.editRow(save.row, [&save](PupilRow& row) { recordOutcome(row, save); });
    }
    return tally;
}

} // namespace quillery
