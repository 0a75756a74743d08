#pragma once

#include "foundation/session.h"

namespace quillery::session {

/// The school's row with all the columns that the program knows. They are null when the table has no row.
Result<Row> readSchool(Connection& connection);

/// The save is two statements, each committed alone.
enum class SchoolPart { Profile, People };

/// Writes the columns of `part` to the row with the `sch_id` of `school`.
Status saveSchool(Connection& connection, const Row& school, SchoolPart part);

/// Fills the session's school from the record. When that cannot be read the school is emptied, and the result is false.
bool loadSchool(Session& session, Connection& connection);

/// Brings the session up to date after a save. The English header stays as it was at the start.
void adoptSavedSchool(Session& session, const Row& school);

} // namespace quillery::session
