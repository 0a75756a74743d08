/*
 * Opens a database file through the SQLite ODBC driver by way of a link.
 */
#include "support/odbc.h"

#include <QDir>
#include <QFile>

namespace quillery::test {

Result<std::unique_ptr<Connection>> openThroughOdbc(const QString& path, const QString& linkFolder)
{
    const QString link = QDir(linkFolder).filePath("odbc-" + QString::number(qHash(path)) + ".db");
    // The same path gives the same link name, so a later call reuses the link.
    QFile::link(path, link);
    return Connection::openOdbc("Driver=SQLite3;NoCreat=1;Timeout=50;Database=" + link);
}

} // namespace quillery::test
