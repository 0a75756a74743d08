#pragma once

#include "platform/result.h"
#include "platform/table.h"

#include <QLoggingCategory>
#include <QSqlDatabase>

#include <map>
#include <memory>

class QSqlQuery;

namespace quillery {

/// Traces the text of every statement, never its values. Off unless a logging rule turns it on.
Q_DECLARE_LOGGING_CATEGORY(statementLog)

/// One open database, on the embedded engine or through ODBC.
///
/// Both engines run the same statements, so a statement uses only what Access accepts too. Values are bound to "?"
/// marks; an invalid QVariant binds null, and a QString always binds a text, an empty one included. A statement is
/// prepared once for each connection, however often it runs.
class Connection {
public:
    /// A closed connection: every statement on it fails.
    Connection();
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// Opens a file by what it holds: an SQLite file on the embedded engine, anything else through ODBC with
    /// `connectionText`. It never creates a file.
    static Result<std::unique_ptr<Connection>> openFile(const QString& path, const QString& connectionText);
    static Result<std::unique_ptr<Connection>> openOdbc(const QString& connectionText);
    /// Makes a new embedded database; fails when the file exists.
    static Result<std::unique_ptr<Connection>> createEmbedded(const QString& path);

    bool isOpen() const { return m_database.isOpen(); }
    bool isEmbedded() const { return m_database.driverName() == u"QSQLITE"; }

    Result<Table> query(const QString& statement, const QVariantList& values = {});
    /// Returns the number of rows that the statement matched.
    Result<int> execute(const QString& statement, const QVariantList& values = {});
    /// For a change that must land somewhere: matching no row is a failure.
    Status update(const QString& statement, const QVariantList& values = {});

private:
    friend class Transaction;

    static Result<std::unique_ptr<Connection>> open(const QString& driver, const QString& name, const QString& options);
    static Result<std::unique_ptr<Connection>> openEmbedded(const QString& path, const QString& mode);
    Result<QSqlQuery*> run(const QString& statement, const QVariantList& values);
    Error failure(const QSqlQuery& query, const QString& statement);

    Status begin();
    Status commit();
    void rollBack();

    enum class Mode { AutoCommit, InTransaction, TransactionLost };

    QSqlDatabase m_database;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
    Mode m_mode = Mode::AutoCommit;
};

/// The statements run while this object lives reach the file together, at `commit()`, or not at all.
/// However it ends, the connection is back in automatic commit.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Whether the transaction began. When it did not, run nothing: each statement would commit alone.
    const Status& begun() const { return m_begun; }
    /// A commit that fails rolls back.
    Status commit();

private:
    Connection& m_connection;
    Status m_begun;
    bool m_open;
};

/// The program's open connections by handle. A handle is above 0 and is never given out twice.
class Connections {
public:
    int add(std::unique_ptr<Connection> connection);
    /// A closed connection for a handle that is not open.
    Connection& operator[](int handle);
    /// Handle 0 closes every connection.
    void disconnect(int handle);

private:
    std::map<int, std::unique_ptr<Connection>> m_open;
    Connection m_closed;
    int m_lastHandle = 0;
};

/// Whether the file is in the embedded engine's format.
bool isEmbeddedFile(const QString& path);

/// `value` as it may stand in an ODBC connection text: quoted when it could end its own setting.
QString connectionValue(const QString& value);

} // namespace quillery
