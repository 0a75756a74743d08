#pragma once

#include "platform/result.h"

namespace quillery::sample {

/// Copies what is installed beside the program (settings, layouts, templates) from the source tree into `folder`.
Status installResources(const QString& folder);

} // namespace quillery::sample
