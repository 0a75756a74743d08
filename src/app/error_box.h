#pragma once

#include "foundation/session.h"
#include "platform/error_guard.h"

namespace quillery::app {

/// Shows a fault that nothing handled. Abort ends the program, Retry runs the action again, anything else gives it up.
Recovery ErrorOccure(Session& session, const Fault& fault);

} // namespace quillery::app
