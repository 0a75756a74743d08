#pragma once

#include "foundation/session.h"

namespace quillery::exchange {

/// The marks, grades and ratings of every teacher's pupils in the subject, as rows of the table `Quillery`.
Result<Table> readMarksToCopy(Connection& record, const FieldCipher& cipher, const RecordKey& key);

/// Adds one of those rows to the copy, whether or not the pupil is there already.
Status appendToCopy(Connection& copy, const Row& pupil);

} // namespace quillery::exchange
