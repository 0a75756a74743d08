#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QMap>

namespace quillery {

/// The files of a zip archive by their names. They stay in memory, so a name never becomes a path.
using ZipEntries = QMap<QString, QByteArray>;

/// Several times what the largest school's sheet unpacks to.
inline constexpr qint64 kMostUnpackedBytes = 64 * 1024 * 1024;

/// Fails for a damaged archive and for one that unpacks to more than the limit, whatever sizes it declares.
Result<ZipEntries> unzipped(const QByteArray& archive);

/// The same entries give the same bytes.
Result<QByteArray> zipped(const ZipEntries& entries);

} // namespace quillery
