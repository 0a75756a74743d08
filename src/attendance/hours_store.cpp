/*
 * Reads and saves what the hours summary shows, for the hours or for one unit. Rows and limits
 * choose their table by whether a unit is given: TRANSCRIPTS and SUBJECTS for the hours,
 * TRANSCRIPTS2 and SUBJECTS2 for sub-parts. The save step writes hours only and refuses a unit's
 * marks.
 */
#include "attendance/hours_store.h"

#include "attendance/hours.h"
#include "foundation/parts.h"
#include "task_form/messages.h"
#include "task_form/subject_store.h"

#include <algorithm>

namespace quillery::attendance {

Result<std::vector<PupilRow>> readSummaryRows(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                              const QString& unit)
{
    const Selection columns = unit.isEmpty() ? selected("TRANSCRIPTS", kHoursColumns)
                                             : selected("TRANSCRIPTS2", subPartColumns(unit).first(kShownSubParts));
    return readNumberRows(connection, cipher, key, {.columns = columns});
}

Result<Limits> readLimits(Connection& connection, const QString& code, const QString& unit)
{
    Selection columns = selected("SUBJECTS", kHoursColumns);
    if (!unit.isEmpty()) {
        // For UM03 the last two characters give US03.
        columns = selected("SUBJECTS2", subPartColumns(unit))
                  << Selected{"SUBJECTS", unit, "UMZZ"} << Selected{"SUBJECTS", "US" + unit.right(2), "USZZ"};
    }
    const auto subjects = readSubjectColumns(connection, code, columns);
    if (!subjects)
        return subjects.error();
    // Turned into an error here, since the next step takes the first row.
    if (subjects->isEmpty())
        return Error{"No row matches."};
    const Row& aSj = (*subjects)[0];
    if (unit.isEmpty())
        return Limits{fullMarksOf(aSj, kHoursColumns)};

    Limits limits{.maxima = fullMarksOf(aSj, subPartColumns(unit)),
                  .lowest = aSj.integer("USZZ") == 1 ? kAbsent : 0,
                  .unitFullMark = aSj.integer("UMZZ").value_or(0)};
    // Asked of all sub-parts before the list is cut to the four shown, so a maximum only in a
    // later one still counts.
    limits.unitHasSubParts = std::ranges::max(limits.maxima) > 0;
    limits.maxima.resize(kShownSubParts);
    return limits;
}

SaveStep summarySaveStep(Connection& connection, const RecordKey& key, const QString& unit)
{
    SaveStep step{{FullColumn, AttendedColumn, AbsentColumn},
                  transcriptWriter(connection, key, kHoursColumns),
                  "OK2",
                  "Fail2",
                  task_messages::secondWriteFail};
    if (!unit.isEmpty()) {
        // Index 3, the fourth sub-part, joins the three columns of the hours.
        step.columns.push_back(kShownSubParts - 1);
        step.write = [](const Pupil&, const QVariantList&, const QString&) {
            return Status(Error{"Marks are no hours."});
        };
    }
    return step;
}

} // namespace quillery::attendance
