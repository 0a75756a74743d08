#pragma once

#include "foundation/session.h"

// The start file names the record of the last log-in: the stem of its name on one line, its folder on the next.
namespace quillery::session {

struct StartFile {
    RecordKey key;
    QString folder;
};

QString startFilePath(const Session& session);
Status writeStartFile(const Session& session, const StartFile& record);
StartFile parseStartFile(const QString& text);

} // namespace quillery::session
