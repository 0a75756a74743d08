#pragma once

#include "foundation/room_list.h"
#include "task_form/class_store.h"

// What both screenings read. Names come deciphered.
namespace quillery::screening {

/// The IDs of all pupils of the file, by room and seat.
Result<QStringList> readPupilIds(Connection& connection);

/// `ID`, `FIRSTNAME`, `LASTNAME`, `ROOM` and `ORDINAL` of all pupils of the file, by class, room and seat.
Result<Table> readPupilList(Connection& connection, const FieldCipher& cipher);

/// The same of one pupil, with `PREFIX`, `xStatus` and `StudImage`. No row when there is no such pupil.
Result<Table> readPupil(Connection& connection, const FieldCipher& cipher, const QString& id);

/// Those columns of a pupil's row of `SDQ` or `EQ`. No row when the pupil has none.
Result<Table> readResults(Connection& connection, const QString& table, const QStringList& columns, const QString& id);

/// Those columns of every pupil's row.
class ClassResults {
public:
    static Result<ClassResults> read(Connection& connection, const QString& table, const QStringList& columns);

    /// All null for a pupil who has no row.
    Row of(const QString& id) const { return m_rows.value(id, m_none); }

private:
    QHash<QString, Row> m_rows;
    Row m_none;
};

/// All of a lookup table, in the order in which it gives its rows.
Result<Table> readLookup(Connection& connection, const QString& table);

/// The pupils of some rooms who have a row in a screening table, whatever their status.
struct ScreenedQuery {
    QString table;
    Selection results;
    RoomList rooms;
    /// When given, only pupils of its level, year and school year.
    std::optional<RecordKey> ofClass;
    QStringList pupilColumns = {"ID",      "PREFIX", "FIRSTNAME", "LASTNAME", "xLevel",
                                "xYearth", "xEDBE",  "ROOM",      "ORDINAL",  "xStatus"};
};

/// By room and seat.
Result<Table> readScreened(Connection& connection, const FieldCipher& cipher, const ScreenedQuery& query);

} // namespace quillery::screening
