#pragma once

#include "foundation/grades.h"
#include "task_form/class_store.h"

namespace quillery {

enum class GradeKind { Subject, Quality, Literature, Activity };

/// The bands in use of one of the four grade tables.
Result<GradeTable> readGradeTable(Connection& connection, GradeKind kind);

/// The subject's whole row of `SUBJECTS`; the table is empty when there is none.
Result<Table> readSubjects(Connection& connection, const QString& code);
/// Likewise of `SUBJECTS2`.
Result<Table> readSubjects2(Connection& connection, const QString& code);
/// Chosen columns of the subject's rows. `SUBJECTS2` is joined only when a column is taken from it.
Result<Table> readSubjectColumns(Connection& connection, const QString& code, const Selection& columns);

/// The teacher's row without the password and the birthday that can stand for it, fit for a report's feed.
Result<Table> readTeacher(Connection& connection, const QString& teacherCode);

/// The school's whole row; none when the record lacks it.
Result<Table> readSchoolRow(Connection& connection, const QString& schoolCode);

} // namespace quillery
