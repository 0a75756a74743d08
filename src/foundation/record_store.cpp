/*
 * Reads the teacher and subject rows of a record and writes task times to the teacher's row. The
 * readers have three outcomes: the query's error, an empty optional when no row matches, or the
 * first row, trimmed. Callers must test for the error before looking into the optional.
 */
#include "foundation/record_store.h"

#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/sql.h"

namespace quillery {

Result<std::optional<RecordTeacher>> readRecordTeacher(Connection& connection, const QString& code)
{
    const auto rows = connection.query("SELECT [TeacCode], [Prefix], [FirstName], [LastName], [t_password], [Birthday] "
                                       "FROM [TEACHERS] WHERE [TeacCode] = ?",
                                       {xTrim(code)});
    if (!rows)
        return rows.error();
    if (rows->isEmpty())
        return std::optional<RecordTeacher>();
    const auto text = [&](const char* column) { return xTrim((*rows)[0].text(column)); };
    // Filled by position, so the order has to follow the fields of `RecordTeacher`.
    return std::optional(RecordTeacher{text("TeacCode"), text("Prefix"), text("FirstName"), text("LastName"),
                                       text("t_password"), text("Birthday")});
}

Result<std::optional<RecordSubject>> readRecordSubject(Connection& connection, const QString& code)
{
    const auto rows = connection.query("SELECT [Code], [Titles] FROM [SUBJECTS] WHERE [Code] = ?", {xTrim(code)});
    if (!rows)
        return rows.error();
    if (rows->isEmpty())
        return std::optional<RecordSubject>();
    const Row& row = (*rows)[0];
    return std::optional(RecordSubject{xTrim(row.text("Code")), xTrim(row.text("Titles"))});
}

Status stampTeacher(Connection& connection, const QString& code, TaskStamp stamp, const QDateTime& time)
{
    // The stamp picks the pair of columns: `Start` gives `Start_Date` and `Start_time`.
    const QString prefix = stamp == TaskStamp::Start ? "Start" : "Stop";
    // The values go by position: those of the two set columns first, then the key.
    return connection.update(sql::update("TEACHERS", {prefix + "_Date", prefix + "_time"}, {"TeacCode"}),
                             {CEToC(time.date()), timeText(time.time()), xTrim(code)});
}

} // namespace quillery
