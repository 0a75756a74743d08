#pragma once

#include "foundation/marks.h"
#include "platform/table.h"

// How the columns of the assessment scheme are named. A part's column has one name in `SUBJECTS`, for its full mark,
// and in `TRANSCRIPTS`, for a pupil's mark; its sub-parts likewise in `SUBJECTS2` and `TRANSCRIPTS2`.
namespace quillery {

/// `prefix`1 to `prefix``count`, such as `LM1` to `LM5`.
QStringList numbered(const QString& prefix, int count);

/// "UM01" to "UM20".
QString unitColumn(int unit);
QStringList unitColumns();

/// "UM03_1" to "UM03_5" for "UM03".
QStringList subPartColumns(const QString& partColumn);

/// The marks in these columns of a pupil's row.
std::vector<Mark> marksOf(const Row& pupil, const QStringList& columns);
/// The full marks in these columns of a subject's row; a null is 0.
std::vector<int> fullMarksOf(const Row& subject, const QStringList& columns);

} // namespace quillery
