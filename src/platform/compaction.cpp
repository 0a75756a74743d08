/*
 * Writes a compacted, checked copy of an embedded database, and exchanges database files by
 * renaming them. In compactInto() each step runs only if the one before succeeded. swapIn() keeps
 * the old file as a backup, from which it can be put back.
 */
#include "platform/compaction.h"

#include "platform/database.h"

#include <QFile>
#include <QFileInfo>

namespace quillery {

namespace {

Status removeIfThere(const QString& path)
{
    if (QFile file(path); file.exists() && !file.remove())
        return Error{file.errorString() + ": " + path};
    return done;
}

Status rename(const QString& from, const QString& to)
{
    if (QFile file(from); !file.rename(to))
        return Error{file.errorString() + ": " + from};
    return done;
}

Result<std::unique_ptr<Connection>> openEmbedded(const QString& path)
{
    // Without this check openFile() would try any other file through ODBC.
    if (!isEmbeddedFile(path))
        return Error{"Not an embedded database: " + path};
    return Connection::openFile(path, {});
}

Status writeCompacted(const QString& path, const QString& copyPath)
{
    const auto source = openEmbedded(path);
    if (!source)
        return source.error();
    // The lock is kept until the connection closes: a save that slipped in meanwhile would be missing from the copy.
    for (const char* statement : {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"}) {
        // In exclusive locking mode the COMMIT ends the transaction but keeps the lock. It has to
        // end, because VACUUM cannot run inside a transaction.
        if (const auto ran = (*source)->execute(statement); !ran)
            return ran.error();
    }
    if (const auto ran = (*source)->execute("VACUUM INTO ?", {QFileInfo(copyPath).absoluteFilePath()}); !ran)
        return ran.error();
    // The engine creates the copy with default permissions, which need not be those of the
    // original.
    QFile::setPermissions(copyPath, QFile::permissions(path));
    return done;
}

Status checkIntegrity(const QString& path)
{
    const auto database = openEmbedded(path);
    if (!database)
        return database.error();
    const auto findings = (*database)->query("PRAGMA integrity_check");
    if (!findings)
        return findings.error();
    // A sound file yields the single row "ok"; otherwise the first row names a problem.
    if (const QString first = (*findings)[0].at(0).toString(); first != "ok")
        return Error{"The compacted copy is damaged: " + first};
    return done;
}

} // namespace

Status compactInto(const QString& path, const QString& copyPath)
{
    Status status = removeIfThere(copyPath);
    if (status)
        status = writeCompacted(path, copyPath);
    if (status)
        status = checkIntegrity(copyPath);
    if (!status)
        QFile::remove(copyPath);
    return status;
}

Status swapIn(const QString& replacementPath, const QString& path, const QString& backupPath)
{
    // QFile does not rename onto an existing file, so the backup's place must be free.
    if (Status removed = removeIfThere(backupPath); !removed)
        return removed;
    if (Status moved = rename(path, backupPath); !moved)
        return moved;
    Status replaced = rename(replacementPath, path);
    // The old file goes back to its place if the replacement cannot be moved in. Only if that
    // fails too does the message say where it is.
    if (!replaced && !rename(backupPath, path))
        return Error{replaced.error().text + ". The old file is now " + backupPath};
    return replaced;
}

} // namespace quillery
