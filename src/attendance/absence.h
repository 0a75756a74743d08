#pragma once

#include <QStringList>

#include <optional>

namespace quillery::attendance {

/// The periods of a school day, which count from 1.
inline constexpr int kPeriodCount = 9;

/// The kinds of absence, whose codes count from "1". All count alike in a pupil's total.
inline const QStringList kAbsenceKinds{"ลาป่วย",  "ลากิจ",      "ลาอื่นๆ",  "มาสาย", "ขาดเรียน",
                                       "หนีเรียน", "สอบ/แข่งขัน", "กิจกรรม", "อื่น ๆ"};

/// One absence, whoever's it is. A pupil has at most one for a date and a starting period.
struct Absence {
    QString cdate;
    QString ctime;
    QString Period;
    QString time_type;
    QString Titles;
    QString Works;
    QString Appointment;
    QString AbsentCause;
    std::optional<int> AbsentHours;

    bool hasDateAndPeriod() const { return !cdate.isEmpty() && !Period.isEmpty(); }
    bool isComplete() const { return hasDateAndPeriod() && AbsentHours > 0 && !time_type.isEmpty(); }
};

/// One row of `TimeCourse`.
struct AbsenceRecord {
    int nCounter = 0; ///< 0 until it is stored.
    QString ID;
    QString Code;
    Absence absence;
};

/// What one pupil's records add up to.
struct AbsenceTally {
    int periods = 0;
    QString dates; ///< Such as "15/06/2556[2] 22/06/2556[1] ".
};

} // namespace quillery::attendance
