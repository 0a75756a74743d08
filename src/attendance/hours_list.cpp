/*
 * Prints a list of pupils in which the stored hours stand beside a fresh count of the absence
 * records. printHoursList() describes the columns to printList() and leaves a finish step, which
 * reads the tallies and adds them to the rows of the report.
 */
#include "attendance/hours_list.h"

#include "attendance/absence_store.h"
#include "attendance/hours.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "task_form/list_print.h"

namespace quillery::attendance {

namespace {

constexpr int kLongestRemark = 200;

/// The three hours of `table` as `prefix`_1 to _3.
Selection hoursAs(const QString& table, const QString& prefix)
{
    Selection selection;
    // The size before each addition gives the number: with the prefix UMZZ, SubjectHours becomes
    // UMZZ_1 and AbsentHours UMZZ_3.
    for (const QString& column : kHoursColumns)
        selection << Selected{table, column, prefix + '_' + QString::number(selection.size() + 1)};
    return selection;
}

/// `UMZZ_3` is here the periods counted; in `bSj` it is the most that may be missed.
void addTallies(Table& pupils, const QHash<QString, AbsenceTally>& tallies)
{
    pupils.addColumns({"UMZZ_3", "Remark"});
    for (Row& pupil : pupils) {
        // The trimmed ID is written back first, as the lookup below reads it from the row.
        for (const char* column : {"ID", "PREFIX"})
            pupil.set(column, xTrim(pupil.text(column)));
        const AbsenceTally tally = tallies.value(pupil.text("ID"));
        pupil.set("UMZZ_3", tally.periods);
        pupil.set("Remark", tally.dates.left(kLongestRemark));
    }
}

} // namespace

void printHoursList(Form& form, const QString& layout)
{
    ListPrint list{.layout = layout,
                   .subjectColumns = hoursAs("SUBJECTS", "UMZZ"),
                   .pupils = {.columns = hoursAs("TRANSCRIPTS", "UMYY")},
                   .evenWhenEmpty = true,
                   .creditsUnit = {},
                   .messages = {.pupilsFail = task_messages::registerTableFail}};
    list.finish = [&form](Report& report, const Row& /*bSj*/) {
        const auto tallies = readTallies(form.connection(), form.session().key());
        if (tallies)
            addTallies(report.rows, *tallies);
        else
            form.tell(task_messages::registerTableFail);
        // Without tallies the rows stay as they were, and the step reports failure.
        return static_cast<bool>(tallies);
    };
    printList(form, list);
}

} // namespace quillery::attendance
