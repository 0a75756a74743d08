/*
 * Builds the SELECT statements for pupils and their screening results and hands back the rows or
 * the error. Reads of pupil names pass through `deciphered`; the other reads return their rows as
 * they come. IDs, rooms and class are bound to placeholders, but table and column names are joined
 * into the text, so they have to be names that the program itself supplies.
 */
#include "screening/screening_store.h"

#include "foundation/text.h"
#include "platform/sql.h"

namespace quillery::screening {

namespace {

// A failed read has no table to decipher and passes through with its error.
Result<Table> deciphered(Result<Table> pupils, const FieldCipher& cipher)
{
    if (pupils)
        cipher.DecryptTables(*pupils);
    return pupils;
}

} // namespace

Result<QStringList> readPupilIds(Connection& connection)
{
    const auto pupils = connection.query("SELECT [ID] FROM [STUDENTS] ORDER BY [ROOM], [ORDINAL]");
    if (!pupils)
        return pupils.error();
    // The IDs lose their trailing blanks here just as the keys of `ClassResults` do, so that an ID
    // from this list finds its row there.
    QStringList ids;
    for (const Row& pupil : *pupils)
        ids << withoutTrailingBlanks(pupil.text("ID"));
    return ids;
}

Result<Table> readPupilList(Connection& connection, const FieldCipher& cipher)
{
    return deciphered(connection.query("SELECT [ID], [FIRSTNAME], [LASTNAME], [ROOM], [ORDINAL] FROM [STUDENTS]"
                                       " ORDER BY [xLevel], [xYearth], [ROOM], [ORDINAL]"),
                      cipher);
}

Result<Table> readPupil(Connection& connection, const FieldCipher& cipher, const QString& id)
{
    const QStringList columns{"ID", "PREFIX", "FIRSTNAME", "LASTNAME", "ROOM", "ORDINAL", "xStatus", "StudImage"};
    return deciphered(readResults(connection, "STUDENTS", columns, id), cipher);
}

Result<Table> readResults(Connection& connection, const QString& table, const QStringList& columns, const QString& id)
{
    return connection.query("SELECT " + sql::columnList(columns) + " FROM [" + table + "] WHERE [ID] = ?", {id});
}

Result<ClassResults> ClassResults::read(Connection& connection, const QString& table, const QStringList& columns)
{
    auto rows = connection.query("SELECT [ID], " + sql::columnList(columns) + " FROM [" + table + ']');
    if (!rows)
        return rows.error();
    ClassResults results;
    for (const Row& row : *rows)
        results.m_rows.insert(withoutTrailingBlanks(row.text("ID")), row);
    // Appended only after the loop, so that this blank row does not get into `m_rows` as if it
    // were a pupil's.
    results.m_none = rows->append();
    return results;
}

Result<Table> readLookup(Connection& connection, const QString& table)
{
    return connection.query("SELECT * FROM [" + table + ']');
}

Result<Table> readScreened(Connection& connection, const FieldCipher& cipher, const ScreenedQuery& query)
{
    QString statement = "SELECT " + selectList(selected("STUDENTS", query.pupilColumns) + query.results)
                        + " FROM STUDENTS, " + query.table + " WHERE STUDENTS.[ID] = " + query.table + ".[ID]"
                        + " AND STUDENTS.[ROOM] IN (" + sql::placeholders(query.rooms.rooms.size()) + ')';
    // The values have to follow the order of the question marks: the rooms first, then level, year
    // and school year. Two rooms and a class make five values.
    QVariantList values = query.rooms.values();
    if (const auto& key = query.ofClass) {
        statement += " AND STUDENTS.[xLevel] = ? AND STUDENTS.[xYearth] = ? AND STUDENTS.[xEDBE] = ?";
        values << key->level << key->yearth << key->schoolYear;
    }
    return deciphered(connection.query(statement + " ORDER BY STUDENTS.[ROOM], STUDENTS.[ORDINAL]", values), cipher);
}

} // namespace quillery::screening
