#pragma once

#include "platform/table.h"

// The rows of the names, attendance and fail-list pages.
namespace quillery::reports {

/// Adds to each pupil `NewAbsentHours`, the periods of their `absences`; an entry such as "05/07/56[ข1] " for each, all
/// of them as the lines of `Times` and as many as fit in `Time1` and `Time2`; and `HoursPercent`, the share of the
/// stored hours that was attended.
void addAttendance(Table& pupils, const Table& absences);

/// Those with a failing or withheld grade, or with a rating of 0.
Table failingPupils(const Table& pupils);

/// Whether the grade is a number or the pass of an activity.
bool isOrdinaryGrade(const QString& grade);

/// The prefix, the first name and, after two blanks, the last name.
QString fullName(const Row& person);

} // namespace quillery::reports
