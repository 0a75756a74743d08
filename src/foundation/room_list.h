#pragma once

#include "foundation/session.h"

namespace quillery {

/// The rooms chosen for a print or an export, in ascending order.
struct RoomList {
    QList<int> rooms;

    bool isEmpty() const { return rooms.isEmpty(); }
    /// To bind to `"IN (" + sql::placeholders(rooms.size()) + ")"`.
    QVariantList values() const { return {rooms.begin(), rooms.end()}; }
    /// For headings: "(1,3)", or empty when there is no room.
    QString text() const;
};

/// The highest room with an active pupil of the key's level and year; 0 when there is none.
Result<int> readHighestRoom(Connection& connection, const RecordKey& key);

} // namespace quillery
