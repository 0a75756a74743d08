#pragma once

#include <QByteArray>
#include <QString>

namespace quillery {

/// A compound file, the container of XLS, holding this one stream. The stream is padded with zeros.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

} // namespace quillery
