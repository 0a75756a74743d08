/*
 * Locates, writes and parses the small text file by which a record's name and folder are found
 * again later.
 */
#include "session/start_file.h"

#include "foundation/record_file.h"
#include "platform/files.h"

namespace quillery::session {

QString startFilePath(const Session& session)
{
    return pathIn(session.ProgPath, {session.QL_StartFile});
}

Status writeStartFile(const Session& session, const StartFile& record)
{
    return writeText(startFilePath(session), recordStem(record.key) + "\r\n" + record.folder);
}

StartFile parseStartFile(const QString& text)
{
    const QStringList lines = splitLines(text);
    // `value` gives an empty text for a missing line, so a file with one line yields an empty
    // folder.
    return {parseRecordName(lines.value(0)), lines.value(1)};
}

} // namespace quillery::session
