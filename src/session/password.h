#pragma once

#include "foundation/record_store.h"

namespace quillery::session {

/// The teacher's own password, else their birthday as it is stored, else the installation's default.
QString expectedPassword(const RecordTeacher& teacher, const QString& defaultPassword);

/// Trailing blanks do not count. Nothing matches an empty expectation.
bool passwordMatches(const QString& typed, const QString& expected);

} // namespace quillery::session
