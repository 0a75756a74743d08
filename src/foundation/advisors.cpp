/*
 * Looks up a room's advisor in a text file whose lines begin with the room key.
 */
#include "foundation/advisors.h"

#include "platform/files.h"

namespace quillery {

QString whoadvisor(const Session& session, const QString& roomKey)
{
    constexpr int keyLength = 3;
    const auto lines = readLines(pathIn(session.QL_Path, {"advisors.txt"}));
    if (!lines || roomKey.size() != keyLength)
        return {};
    for (const QString& line : *lines) {
        // The first match wins: for "101", the line "101 Somchai" gives "Somchai".
        if (line.startsWith(roomKey))
            return line.mid(keyLength).trimmed();
    }
    return {};
}

} // namespace quillery
