#pragma once

#include "foundation/session.h"

#include <QVariantMap>

namespace quillery::reports {

/// The session's pupils with `PreTest` and `PostTest`.
Result<Table> readTestMarks(Session& session);
/// The pupils of the record `key`, which `connection` has open, with their total mark as `nMark`.
Result<Table> readTotalMarks(Connection& connection, const FieldCipher& cipher, const RecordKey& key);

/// Whether the record is from before the school year 2556. Such a file has another name, password and no cipher.
bool isOldRecord(const RecordKey& key);

/// Writes `figures` into the columns of the subject's row that they are named after.
Status saveFigures(Connection& connection, const QString& code, const QVariantMap& figures);

} // namespace quillery::reports
