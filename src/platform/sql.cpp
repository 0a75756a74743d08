/*
 * Builds SQL text from lists of column names, with a question mark wherever a value belongs.
 * Callers bind the values in the order of the marks; for `update` that is the columns first, then
 * the keys.
 */
#include "platform/sql.h"

namespace quillery::sql {

namespace {

// The text between two names is `after + separator + before`: a and b become "[a" + "], [" + "b]".
// An empty list gives an empty string, not a lone pair of brackets.
QString joined(const QStringList& columns, const QString& before, const QString& after, const QString& separator)
{
    return columns.isEmpty() ? QString() : before + columns.join(after + separator + before) + after;
}

} // namespace

QString columnList(const QStringList& columns, const QString& table)
{
    return joined(columns, table.isEmpty() ? QString("[") : table + ".[", "]", ", ");
}

QString placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

QString update(const QString& table, const QStringList& columns, const QStringList& keys)
{
    return "UPDATE [" + table + "] SET " + joined(columns, "[", "] = ?", ", ") + " WHERE "
           + joined(keys, "[", "] = ?", " AND ");
}

QString insert(const QString& table, const QStringList& columns)
{
    return "INSERT INTO [" + table + "] (" + columnList(columns) + ") VALUES (" + placeholders(columns.size()) + ")";
}

} // namespace quillery::sql
