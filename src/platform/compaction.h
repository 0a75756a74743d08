#pragma once

#include "platform/result.h"

namespace quillery {

/// Writes a compacted copy of an embedded database and checks it. A file already at `copyPath` is removed first, and
/// after a failure no copy remains. The database itself is only read, and must not be in use.
Status compactInto(const QString& path, const QString& copyPath);

/// Moves the file at `path` to `backupPath` and `replacementPath` into its place. On failure it is still at `path`.
Status swapIn(const QString& replacementPath, const QString& path, const QString& backupPath);

} // namespace quillery
