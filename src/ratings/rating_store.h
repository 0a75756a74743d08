#pragma once

#include "ratings/characteristics.h"
#include "ratings/literacy.h"
#include "task_form/class_store.h"
#include "task_form/save_walk.h"

namespace quillery::ratings {

/// The eighteen sub-items of the characteristics.
QStringList subItemColumns();

/// The subject's `Code`, `Titles` and `QualityStatus`, with its flags `QS1` to `QS8` and the full marks of the
/// characteristics and their sub-items. The table is empty when the subject lacks one of its rows.
Result<Table> readQualityScheme(Connection& connection, const QString& code);

/// The rows of each page's grid: the same pupils in the same order.
using QualityPages = std::array<std::vector<PupilRow>, kPageCount>;
Result<QualityPages> readQualityRatings(Connection& connection, const FieldCipher& cipher, const RecordKey& key);

/// A null flag is 0, and so are those of a subject that has lost its row.
Result<LiteracyScheme> readLiteracyScheme(Connection& connection, const QString& code);
Result<std::vector<PupilRow>> readLiteracyRatings(Connection& connection, const FieldCipher& cipher,
                                                  const RecordKey& key);
/// The overall level, then the five items together.
std::vector<SaveStep> literacySaveSteps(Connection& connection, const RecordKey& key);

} // namespace quillery::ratings
