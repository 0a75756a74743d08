/*
 * Gathers from the database what the subject record is printed from. The pupils are read through
 * readClass, while the other readers run their own SQL, with the key, room, codes and level bound
 * as values and not written into the statement. A failed read is handed back as the error of the
 * Result, and telling the teacher is left to the caller.
 */
#include "reports/report_store.h"

#include "foundation/text.h"
#include "platform/sql.h"

namespace quillery::reports {

namespace {

/// Empty: the level takes the indicators of every class.
QVariantList indicatorClasses(const QString& level)
{
    static const QHash<QString, QVariantList> classes{
        {"2", {"ป.1", "ป.2", "ป.3", "ป.4", "ป.5", "ป.6"}}, {"3", {"ม.1", "ม.2", "ม.3"}}, {"4", {"ม.4-6"}}};
    return classes.value(level);
}

} // namespace

Result<Table> readRecordPupils(Session& session, std::optional<int> room, const Selection& columns,
                               ClassQuery::Link link)
{
    return readClass(session.connection(), session.cipher, session.key(),
                     {.columns = columns, .link = link, .ofSchoolYear = true, .room = room});
}

Result<Table> readRegister(Session& session, std::optional<int> room)
{
    return readRecordPupils(
        session, room,
        selected("STUDENTS", {"SEX"})
            + selected("TRANSCRIPTS", {"UnitMark", "MidtermMark", "FinalMark", "TotalMark", "Grade", "Exam_Grade",
                                       "QGrade", "LGrade", "SubjectHours", "LectureHours", "AbsentHours"}));
}

Result<Table> readAbsences(Connection& connection, const RecordKey& key, std::optional<int> room)
{
    QString statement = "SELECT [ID], [cdate], [time_type], [AbsentHours] FROM TimeCourse WHERE [Code] = ?"
                        " AND [TeacCode] = ? AND [xLevel] = ? AND [xYearth] = ? AND [xTerm] = ? AND [xEDBE] = ?";
    // Values are bound by position, so they keep the order of the conditions above. The room goes
    // last because its placeholder is appended last; it is matched through the pupil's row in
    // STUDENTS.
    QVariantList values{key.code, key.teacher, key.level, key.yearth, key.term, key.schoolYear};
    if (room) {
        statement += " AND [ID] IN (SELECT STUDENTS.[ID] FROM STUDENTS WHERE STUDENTS.[ROOM] = ?)";
        values << *room;
    }
    return connection.query(statement + " ORDER BY [nCounter]", values);
}

Result<Table> readGradeList(Connection& connection)
{
    return connection.query("SELECT [Grade], [Description] FROM tabgrade WHERE [xStatus] = '1' ORDER BY [Grade]");
}

Result<std::vector<RoomCount>> readRoomCounts(Connection& connection)
{
    // Counts joined rows, not pupils: two pupils of a room with three transcripts each make nRoom
    // 6, and a pupil without a transcript adds nothing.
    const auto rows = connection.query("SELECT STUDENTS.[ROOM], COUNT(*) AS nRoom FROM STUDENTS, TRANSCRIPTS"
                                       " WHERE STUDENTS.[ID] = TRANSCRIPTS.[ID]"
                                       " GROUP BY STUDENTS.[ROOM] ORDER BY STUDENTS.[ROOM]");
    if (!rows)
        return rows.error();
    std::vector<RoomCount> rooms;
    for (const Row& row : *rows)
        rooms.push_back({row.integer("ROOM").value_or(0), row.integer("nRoom").value_or(0)});
    return rooms;
}

Result<QStringList> readTestNames(Connection& connection)
{
    const auto rows = connection.query("SELECT [ItemName] FROM ItemInformation");
    if (!rows)
        return rows.error();
    QStringList names;
    for (const Row& row : *rows)
        names << withoutTrailingBlanks(row.text("ItemName"));
    return names;
}

Result<Table> readIndicators(Connection& connection, const QString& indicatorList, const QString& level)
{
    // Splitting an empty string still gives one empty code, so the IN clause below is not left
    // without a placeholder.
    const QStringList codes = xTrim(indicatorList).split(',');
    const QVariantList classes = indicatorClasses(level);
    QString statement = "SELECT i.[xindicator], i.[strindicator], i.[xstandard], s.[strstandard], i.[xsubcontent],"
                        " u.[strsubcontent], i.[xcontent], c.[strcontent]"
                        " FROM TabIndicator AS i, TabStandard AS s, TabSubContent AS u, TabContent AS c"
                        " WHERE s.[xstandard] = i.[xstandard] AND u.[xsubcontent] = i.[xsubcontent]"
                        " AND c.[xcontent] = i.[xcontent] AND i.[xindicator] IN ("
                        + sql::placeholders(codes.size()) + ')';
    if (!classes.isEmpty())
        statement += " AND i.[xclass] IN (" + sql::placeholders(classes.size()) + ')';
    // Codes are bound before classes because their placeholders come first: two codes at level 3
    // bind five values, the codes and then the three classes. A level without classes binds the
    // codes alone.
    return connection.query(statement + " ORDER BY i.[xcontent], i.[xsubcontent], i.[xstandard], i.[xindicator]",
                            QVariantList(codes.begin(), codes.end()) + classes);
}

Result<QStringList> readLiteracyItems(Connection& connection, const QString& level)
{
    const auto rows = connection.query(
        "SELECT [xLiterature], [strLiterature] FROM TabLiterature WHERE [xlevel] = ? ORDER BY [xLiterature]", {level});
    if (!rows)
        return rows.error();
    QStringList items;
    // The number is just the last character of the code, so a code ending in 3 puts "3." before
    // its wording, and two codes with the same ending would be numbered alike.
    for (const Row& row : *rows)
        items << xTrim(row.text("xLiterature")).right(1) + '.' + xTrim(row.text("strLiterature"));
    return items;
}

} // namespace quillery::reports
