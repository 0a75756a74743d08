#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <tuple>

namespace quillery {

Q_LOGGING_CATEGORY(statementLog, "quillery.statements", QtWarningMsg)

namespace {

/// How long a statement waits for another program's lock.
constexpr int kLockWaitMs = 3000;

Error toError(const QSqlError& error, const QString& statement = {})
{
    return {error.text(), error.nativeErrorCode().section(';', 0, 0).toInt(), statement};
}

/// Whether the embedded engine failed over the file or its disk, and not over the statement's own row.
bool isFaultOfTheFile(const Error& error)
{
    enum { ReadOnly = 8, InputOutput = 10, Full = 13, CannotOpen = 14 };
    const int kind = error.number & 0xff;
    return kind == ReadOnly || kind == InputOutput || kind == Full || kind == CannotOpen;
}

/// Makes a change to an embedded file and takes it back. Only a change starts the journal, which a read-only folder, a
/// full disk or a removed file cannot have.
Status tryWriting(Connection& connection)
{
    if (const auto locked = connection.execute("BEGIN IMMEDIATE"); !locked)
        return locked.error();
    const auto changed = connection.execute("PRAGMA user_version = 1");
    // A failure may have rolled back already.
    std::ignore = connection.execute("ROLLBACK");
    return changed ? Status(done) : changed.error();
}

/// Qt binds a null QString as null, and an untyped null as binary data, which ODBC drivers refuse for other columns.
QVariant bindable(const QVariant& value)
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    const QString name = m_database.connectionName();
    m_prepared.clear();
    m_database = {};
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

Result<std::unique_ptr<Connection>> Connection::openFile(const QString& path, const QString& connectionText)
{
    if (!QFileInfo(path).isFile())
        return Error{"File does not exist."};
    return isEmbeddedFile(path) ? openEmbedded(path, "rw") : openOdbc(connectionText);
}

Result<std::unique_ptr<Connection>> Connection::openOdbc(const QString& connectionText)
{
    return open("QODBC", connectionText, {});
}

Result<std::unique_ptr<Connection>> Connection::createEmbedded(const QString& path)
{
    if (QFileInfo::exists(path))
        return Error{"File already exists."};
    return openEmbedded(path, "rwc");
}

Result<std::unique_ptr<Connection>> Connection::open(const QString& driver, const QString& name, const QString& options)
{
    static int opened = 0;
    auto connection = std::make_unique<Connection>();
    QSqlDatabase& database = connection->m_database;
    database = QSqlDatabase::addDatabase(driver, "quillery-" + QString::number(++opened));
    database.setDatabaseName(name);
    database.setConnectOptions(options);
    if (!database.open())
        return toError(database.lastError());
    return connection;
}

Result<std::unique_ptr<Connection>> Connection::openEmbedded(const QString& path, const QString& mode)
{
    // Only a URI can say "do not create"; record names hold "#", which a URI must escape.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    auto connection =
        open("QSQLITE", uri + "?mode=" + mode, "QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=" + QString::number(kLockWaitMs));
    if (!connection)
        return connection;
    // This reads the schema too, so a damaged or locked file fails here and not in some form's first read.
    if (const auto synced = (*connection)->execute("PRAGMA synchronous = FULL"); !synced)
        return synced.error();
    return connection;
}

Result<Table> Connection::query(const QString& statement, const QVariantList& values)
{
    const auto ran = run(statement, values);
    if (!ran)
        return ran.error();
    QSqlQuery& query = **ran;

    const QSqlRecord record = query.record();
    QStringList columns;
    for (int column = 0; column < record.count(); ++column)
        columns << record.fieldName(column);

    Table table(columns);
    while (query.next()) {
        QVariantList row(columns.size());
        for (int column = 0; column < columns.size(); ++column) {
            if (QVariant value = query.value(column); !value.isNull())
                row[column] = std::move(value);
        }
        table.append(std::move(row));
    }
    // A read that breaks off also just ends the loop.
    if (query.lastError().isValid())
        return failure(query, statement);
    query.finish();
    return table;
}

Result<int> Connection::execute(const QString& statement, const QVariantList& values)
{
    const auto ran = run(statement, values);
    if (!ran)
        return ran.error();
    const int matched = (*ran)->numRowsAffected();
    (*ran)->finish();
    return matched;
}

Status Connection::update(const QString& statement, const QVariantList& values)
{
    const auto matched = execute(statement, values);
    if (!matched)
        return matched.error();
    if (*matched == 0)
        return Error{"No row matches.", 0, statement};
    return done;
}

Result<QSqlQuery*> Connection::run(const QString& statement, const QVariantList& values)
{
    qCDebug(statementLog).noquote() << statement;
    if (!isOpen())
        return Error{"Connection is closed.", 0, statement};

    std::unique_ptr<QSqlQuery>& query = m_prepared[statement];
    if (!query) {
        query = std::make_unique<QSqlQuery>(m_database);
        query->setForwardOnly(true);
        if (!query->prepare(statement))
            return failure(*query, statement);
    }
    for (int index = 0; index < values.size(); ++index)
        query->bindValue(index, bindable(values[index]));
    // A prepared statement keeps the values of its last run, such as another pupil's key.
    if (query->boundValues().size() != values.size())
        return Error{"Too few values for the statement.", 0, statement};
    if (!query->exec())
        return failure(*query, statement);
    return query.get();
}

Error Connection::failure(const QSqlQuery& query, const QString& statement)
{
    Error error = toError(query.lastError(), statement);
    m_prepared.erase(statement);

    if (m_mode == Mode::AutoCommit || !isEmbedded())
        return error;

    // On a full disk the engine may roll the whole transaction back by itself, and later statements would each commit
    // alone. BEGIN succeeds only then; it holds those statements until the commit is refused.
    if (QSqlQuery(m_database).exec("BEGIN") || isFaultOfTheFile(error))
        m_mode = Mode::TransactionLost;
    return error;
}

Status Connection::begin()
{
    if (!isOpen())
        return Error{"Connection is closed."};
    if (m_mode != Mode::AutoCommit)
        return Error{"A transaction is already open."};

    if (isEmbedded()) {
        // Trying a write and taking the lock now make an unusable file fail once, and not once for every row.
        if (const Status writable = tryWriting(*this); !writable)
            return writable;
        if (const auto locked = execute("BEGIN IMMEDIATE"); !locked)
            return locked.error();
    } else if (!m_database.transaction()) {
        return toError(m_database.lastError());
    }
    m_mode = Mode::InTransaction;
    return done;
}

Status Connection::commit()
{
    if (m_mode == Mode::InTransaction && m_database.commit()) {
        m_mode = Mode::AutoCommit;
        return done;
    }
    Error error =
        m_mode == Mode::TransactionLost ? Error{"The transaction was rolled back."} : toError(m_database.lastError());
    error.statement = "COMMIT";
    rollBack();
    return error;
}

void Connection::rollBack()
{
    m_database.rollback();
    m_mode = Mode::AutoCommit;
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection), m_begun(connection.begin()), m_open(static_cast<bool>(m_begun))
{
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.rollBack();
}

Status Transaction::commit()
{
    if (!std::exchange(m_open, false))
        return m_begun ? Error{"The transaction has ended."} : m_begun.error();
    return m_connection.commit();
}

int Connections::add(std::unique_ptr<Connection> connection)
{
    m_open[++m_lastHandle] = std::move(connection);
    return m_lastHandle;
}

Connection& Connections::operator[](int handle)
{
    const auto found = m_open.find(handle);
    return found != m_open.end() ? *found->second : m_closed;
}

void Connections::disconnect(int handle)
{
    if (handle == 0)
        m_open.clear();
    else
        m_open.erase(handle);
}

bool isEmbeddedFile(const QString& path)
{
    const QByteArray signature("SQLite format 3\0", 16);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
}

QString connectionValue(const QString& value)
{
    if (!value.contains(';') && !value.contains('{') && !value.contains('}'))
        return value;
    return '{' + QString(value).replace("}", "}}") + '}';
}

} // namespace quillery
