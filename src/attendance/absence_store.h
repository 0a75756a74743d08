#pragma once

#include "attendance/absence.h"
#include "attendance/roll_up.h"
#include "foundation/session.h"
#include "task_form/pupil_row.h"

#include <QHash>

#include <vector>

namespace quillery::attendance {

/// The columns that tie a row of `TimeCourse` or `TRANSCRIPTS` to a subject record, in the order of `keyValues`.
inline const QStringList kKeyColumns{"Code", "TeacCode", "xLevel", "xYearth", "xTerm", "xEDBE"};
QVariantList keyValues(const RecordKey& key);
/// The condition that takes `keyValues`.
QString keyCondition();

/// The teacher's active pupils, whatever their study status, each with the total of absent periods as the one value.
/// A `room` of 0 or less stands for all.
Result<std::vector<PupilRow>> readTickList(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                           int room);

struct PupilTotal {
    QString name; ///< With its prefix; empty when the teacher has no such pupil.
    std::optional<int> periods;
};
Result<PupilTotal> readPupilTotal(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                  const QString& id);

/// Newest first.
Result<std::vector<AbsenceRecord>> readAbsences(Connection& connection, const RecordKey& key, const QString& id);
/// What the file holds for `record` now. A record that is gone is a failure.
Result<Absence> readAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record);
/// By pupil ID, the dates in the order of entry. Pupils without records are left out.
Result<QHash<QString, AbsenceTally>> readTallies(Connection& connection, const RecordKey& key);

/// `ID`, `cdate` and `Period` of every record of the subject and the teacher, whatever its class and term.
Result<Table> readOccasions(Connection& connection, const RecordKey& key);
Status insertAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record);
/// Deletes the record and renews its pupil's total, in one transaction.
Result<RollUp> deleteAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record);

struct AbsenceSave {
    enum class Step { LookUp, Overwrite, Insert };
    struct Failure {
        QString id;
        Step step;
    };

    int written = 0;
    int failed = 0;
    /// When false nothing reached the file, and every pupil counts as failed.
    bool committed = false;
    std::vector<Failure> failures;
    /// Tried only when something was written.
    RollUp totals;
    /// The last statement of each kind, with its values.
    QString lastOverwrite;
    QString lastInsert;
};

/// Stores `absence` for each of the pupils in one transaction, over the record that a pupil has for its date and
/// period, and renews the totals in `scope`. A failure for one pupil does not undo the others.
AbsenceSave saveAbsence(Connection& connection, const RecordKey& key, const Absence& absence, QStringList ids,
                        const RollUpScope& scope);

} // namespace quillery::attendance
