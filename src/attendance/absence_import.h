#pragma once

#include "attendance/absence.h"
#include "attendance/roll_up.h"
#include "foundation/session.h"

#include <functional>
#include <vector>

namespace quillery::attendance {

/// In the program folder. Each line is one absent period:
/// pupil, subject, teacher, date, time, period, kind, topic, work, appointment, cause.
inline const QString kAbsenceFile = QStringLiteral("Absent.Txt");

/// The lines of the record's subject and teacher whose month lies in its term. Their texts stay as they stand.
std::vector<AbsenceRecord> absencesInLines(const QStringList& lines, const RecordKey& key);

struct AbsenceImport {
    int inserted = 0;
    int failed = 0;
    /// Without the search for records that are stored already, nothing is inserted.
    std::optional<Error> searchError;
    /// The pupils of the inserts that were refused.
    QStringList refusedIds;
    /// Counts only when something was inserted.
    RollUp totals;
};

/// Inserts, in one transaction, the records whose pupil has none yet for that date and period, and renews the totals.
/// `progress` hears how many have been dealt with.
AbsenceImport importAbsences(Connection& connection, const RecordKey& key, const std::vector<AbsenceRecord>& records,
                             const std::function<void(int count)>& progress);

} // namespace quillery::attendance
