#pragma once

#include "foundation/session.h"

namespace quillery::screening {

/// Leaves a failed statement in the program folder, for whoever is asked to help.
void writeTrace(const Session& session, const QString& fileName, const Error& error);

} // namespace quillery::screening
