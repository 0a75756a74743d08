#pragma once

#include "attendance/absence.h"
#include "task_form/entry_rule.h"

namespace quillery::attendance {

/// The value columns of the hours summary.
enum HoursColumn { FullColumn, AttendedColumn, AbsentColumn };

/// In that order: a pupil's hours in `TRANSCRIPTS`, and their maxima in `SUBJECTS`.
inline const QStringList kHoursColumns{"SubjectHours", "LectureHours", "AbsentHours"};
/// What lists call them.
inline const QStringList kHoursEntries{"เวลาเรียนเต็ม", "เวลาเรียนจริง", "จำนวนคาบที่ขาด"};

/// `numberRule`, whose refusal speaks of periods.
EntryRule hoursRule(int lowest, int highest);

/// Sets the attended or the absent hours to what the other leaves of the full hours, at least 0. Unlike a sum of marks,
/// an empty result is a value: it is saved over the stored one.
void deriveHours(PupilRow& row, HoursColumn target);

/// Takes the absent hours from the pupil's records, derives the attended ones and lists the dates as the remark.
void applyTally(PupilRow& row, const AbsenceTally& tally);

} // namespace quillery::attendance
