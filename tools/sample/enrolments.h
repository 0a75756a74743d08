#pragma once

#include "sample/people.h"

namespace quillery::sample {

/// In a filled record this pupil missed the final's first paper, so the final and the total are -1.
inline const QString kAbsentPupil = QStringLiteral("00103");

/// The pupil's two transcript rows and, in a filled record, the absences. `Counter` is the pupil's number + 1000 and
/// `Counter2` that number + 2000, so that no key can pass for another.
void writeEnrolment(Writer& writer, const Pupil& pupil, const RecordOptions& options);

} // namespace quillery::sample
