/*
 * Creates a database and fills it within one transaction, passing the statements through
 * `Writer::run`, which keeps the first error. `create` commits if there was none and otherwise
 * returns that error.
 */
#include "sample/writer.h"

#include "platform/sql.h"

namespace quillery::sample {

Status Writer::create(const QString& path, const std::function<void(Writer&)>& fill)
{
    const auto connection = Connection::createEmbedded(path);
    if (!connection)
        return connection.error();
    Transaction transaction(**connection);
    Writer writer(**connection);
    writer.m_status = transaction.begun();
    // Called even if the transaction did not begin; `run` then skips every statement.
    fill(writer);
    return writer.m_status ? transaction.commit() : writer.m_status;
}

void Writer::run(const QString& statement, const QVariantList& values)
{
    if (!m_status)
        return;
    if (const auto ran = m_connection.execute(statement, values); !ran)
        m_status = ran.error();
}

void Writer::insert(const QString& table, const QVariantMap& row)
{
    // A map lists its keys and values in the same order, so columns and values match.
    run(sql::insert(table, row.keys()), row.values());
}

void Writer::insert(const QString& table, const QStringList& columns, const QList<QVariantList>& rows)
{
    for (const QVariantList& row : rows)
        run(sql::insert(table, columns), row);
}

} // namespace quillery::sample
