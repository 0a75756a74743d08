#pragma once

#include "marks/part.h"
#include "task_form/class_store.h"
#include "task_form/save_walk.h"

namespace quillery::marks {

/// The grid's rows for one part.
Result<std::vector<PupilRow>> readPartMarks(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                            const Part& part, bool englishNames);

/// A null full mark is 0, and so are those of a subject that has lost its rows.
Result<PartScheme> readPartScheme(Connection& connection, const QString& code, const Part& part);

/// The part's mark goes into `TRANSCRIPTS`, then its sub-part marks into `TRANSCRIPTS2`.
std::vector<SaveStep> partSaveSteps(Connection& connection, const RecordKey& key, const Part& part);

} // namespace quillery::marks
