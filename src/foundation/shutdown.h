#pragma once

#include "foundation/session.h"

namespace quillery {

/// Ends the program: closes every window, however deep the modal forms are nested, and leaves the event loop.
/// It returns so that the running action can unwind; the caller does nothing after it.
void OnShutdown(Session& session);

} // namespace quillery
