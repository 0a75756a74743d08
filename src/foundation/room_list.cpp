/*
 * Formats the chosen rooms for headings and finds the highest room in use.
 */
#include "foundation/room_list.h"

namespace quillery {

QString RoomList::text() const
{
    QStringList numbers;
    for (const int room : rooms)
        numbers << QString::number(room);
    return isEmpty() ? QString() : '(' + numbers.join(',') + ')';
}

Result<int> readHighestRoom(Connection& connection, const RecordKey& key)
{
    const auto highest = connection.query(
        "SELECT MAX([ROOM]) AS xroom FROM [STUDENTS] WHERE [xLevel] = ? AND [xYearth] = ? AND [xStatus] = '1'",
        {key.level, key.yearth});
    if (!highest)
        return highest.error();
    // `MAX` without a match still returns one row, holding null, so row 0 exists and the null
    // becomes 0.
    return (*highest)[0].integer("xroom").value_or(0);
}

} // namespace quillery
