#pragma once

#include "foundation/session.h"
#include "task_form/pupil_row.h"

#include <vector>

namespace quillery::exchange {

/// A pupil's results in the subject. The name has its prefix.
struct PupilGrades {
    Pupil pupil;
    Mark TotalMark;
    QString Grade;
    QString QGrade;
    QString LGrade;
};

/// The teacher's pupils of this school year, from a subject record or from its online copy.
Result<std::vector<PupilGrades>> readGradeList(Connection& connection, const FieldCipher& cipher, const RecordKey& key);

} // namespace quillery::exchange
