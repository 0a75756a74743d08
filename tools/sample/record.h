#pragma once

#include "sample/options.h"

namespace quillery::sample {

/// The name of a record's file without its ".accdb".
QString nameStem(const RecordKey& key);

/// Makes a subject record file in `folder` and returns its path. Fails when the file exists.
Result<QString> makeRecord(const QString& folder, const FieldCipher& cipher, const RecordOptions& options);

} // namespace quillery::sample
