#pragma once

#include "platform/database.h"

namespace quillery::test {

/// Opens an embedded-format file through unixODBC, as an Access file would be opened. That driver cannot take a Thai
/// path, so it is given a link to the file, made in `linkFolder`.
Result<std::unique_ptr<Connection>> openThroughOdbc(const QString& path, const QString& linkFolder);

} // namespace quillery::test
