#pragma once

#include "platform/database.h"

#include <QVariantMap>

#include <functional>

namespace quillery::sample {

/// Fills a new database. After a statement has failed it runs no more, so its users need not check each one.
class Writer {
public:
    /// Makes the embedded database `path` and has `fill` write it in one transaction.
    static Status create(const QString& path, const std::function<void(Writer&)>& fill);

    void run(const QString& statement, const QVariantList& values = {});
    /// The columns that `row` does not name stay null.
    void insert(const QString& table, const QVariantMap& row);
    void insert(const QString& table, const QStringList& columns, const QList<QVariantList>& rows);

private:
    explicit Writer(Connection& connection) : m_connection(connection) {}

    Connection& m_connection;
    Status m_status = done;
};

} // namespace quillery::sample
