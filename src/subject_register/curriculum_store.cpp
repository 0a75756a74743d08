/*
 * Reads the three curriculum tables through one shared SELECT builder. Each public reader hands
 * `read` its table, columns, filters and sort order, and `read` turns them into one statement with
 * a list of bound values. What the query returns, a table or a failure, goes back to the caller
 * unchanged.
 */
#include "subject_register/curriculum_store.h"

#include "platform/sql.h"

namespace quillery::subject_register {

namespace {

struct Filter {
    QString column;
    QStringList allowed;
};

Result<Table> read(Connection& connection, const QString& table, const QStringList& columns,
                   const QList<Filter>& filters, const QStringList& order)
{
    // Table and column names become part of the statement's text, so they must be fixed names from
    // the code; only the filter values are bound.
    QString statement = "SELECT " + sql::columnList(columns) + " FROM " + table + " WHERE [xStatus] = '1'";
    QVariantList values;
    for (const auto& [column, allowed] : filters) {
        // `IN ()` is not valid SQL, so an empty filter adds neither a condition nor a value.
        if (allowed.isEmpty())
            continue;
        statement += " AND [" + column + "] IN (" + sql::placeholders(allowed.size()) + ')';
        // The values must be appended in the order of the conditions, since placeholders are
        // matched by position.
        values << QVariantList(allowed.begin(), allowed.end());
    }
    return connection.query(statement + " ORDER BY " + sql::columnList(order), values);
}

} // namespace

Result<Table> readStrands(Connection& connection, const QString& area)
{
    return read(connection, "TabSubContent", {"xsubcontent", "strsubcontent", "xcontent"}, {{"xcontent", {area}}},
                {"xsubcontent"});
}

Result<Table> readStandards(Connection& connection, const QString& area, const QStringList& strands)
{
    return read(connection, "TabStandard", {"xstandard", "strstandard", "xcontent", "xsubcontent"},
                {{"xcontent", {area}}, {"xsubcontent", strands}}, {"xstandard"});
}

Result<Table> readIndicators(Connection& connection, const QString& area, const QStringList& standards,
                             const QStringList& classes)
{
    return read(connection, "TabIndicator", {"xindicator", "strindicator", "xsubcontent", "xstandard"},
                {{"xcontent", {area}}, {"xstandard", standards}, {"xclass", classes}},
                {"xsubcontent", "xstandard", "xindicator"});
}

} // namespace quillery::subject_register
