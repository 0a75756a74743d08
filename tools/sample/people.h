#pragma once

#include "sample/options.h"
#include "sample/writer.h"

// The school and everybody in it, all invented.
namespace quillery::sample {

inline const QString kTeacherPassword = QStringLiteral("1234");

// Three more pupils of room 1, enrolled in the subject but in none of this teacher's mark grids.
inline const QString kInactivePupil = QStringLiteral("00091");      ///< `xStatus` "0".
inline const QString kLeftPupil = QStringLiteral("00092");          ///< `Studstatus` "2".
inline const QString kOtherTeachersPupil = QStringLiteral("00093"); ///< Enrolled with teacher "102".

struct Pupil {
    QString id;
    int room = 0;
    int ordinal = 0;
    bool isBoy = false;
    QString prefix;
    QString firstName;
    QString lastName;
    QString englishPrefix;
    QString englishFirstName;
    QString englishLastName;
    QString mobile;
    int ability = 0; ///< The share of a test, in per cent, that this pupil tends to get right.

    /// As lists show it.
    QString fullName() const { return prefix + firstName + "  " + lastName; }
};

/// This teacher's pupils in the order of room and ordinal, then the three odd ones.
QList<Pupil> pupilsOf(const RecordOptions& options);

/// The school's row and its teachers.
void writeSchool(Writer& writer);
void writePupil(Writer& writer, const Pupil& pupil, const FieldCipher& cipher, const RecordOptions& options);

} // namespace quillery::sample
