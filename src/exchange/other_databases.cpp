/*
 * Builds the paths and connection texts for the databases beside the subject record. The mark copy
 * can be an Access file or an SQL Server database, the online copy is an SQL Server database, and
 * both servers share one text builder that reads the settings section it is given.
 */
#include "exchange/other_databases.h"

#include "foundation/record_file.h"
#include "platform/files.h"

namespace quillery::exchange {

namespace {

QString serverText(const Session& session, const QString& section, const QString& database)
{
    const auto setting = [&](const QString& key) { return connectionValue(session.settings.value(section, key)); };
    return "driver={SQL Server Native Client 11.0};Server=" + setting("server") + ";uid=" + setting("user")
           + ";pwd=" + setting("password") + ";database=" + connectionValue(database) + ';';
}

} // namespace

QString copyFilePath(const Session& session)
{
    return pathIn(session.ProgPath, {"quillerys.accdb"});
}

Result<std::unique_ptr<Connection>> connectCopyFile(const Session& session)
{
    return connectAccessFile(session, copyFilePath(session), session.settings.value("mark_copy", "file_user"),
                             session.settings.value("mark_copy", "file_password"));
}

QString copyServerText(const Session& session)
{
    return serverText(session, "mark_copy", kCopyDatabase);
}

QString onlineDatabaseOf(const QString& recordPath)
{
    // Counting from the end of the path makes the folder irrelevant: the file name is cut off
    // first, then its stem.
    return recordPath.right(kRecordNameLength).left(kRecordStemLength);
}

QString onlineServerText(const Session& session, const QString& database)
{
    return serverText(session, "online", database);
}

} // namespace quillery::exchange
