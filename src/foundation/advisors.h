#pragma once

#include "foundation/session.h"

namespace quillery {

/// A room's advisor from "advisors.txt" beside the record; empty when the file or the room's line is missing.
/// `roomKey` is the year of level and the two-digit room, such as "101".
QString whoadvisor(const Session& session, const QString& roomKey);

} // namespace quillery
