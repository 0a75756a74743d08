/*
 * Builds a fresh subject record in a temporary folder and puts a session into the state of a
 * running task on it. The constructor installs the resources, starts the session, makes the record
 * and then fills the session from its tables. The helpers that read or change stored data open a
 * connection of their own, apart from the session's. Failures are brought about by SQLite triggers
 * in the record file itself, whose names are kept so that one call can drop them all.
 */
#include "support/record_test.h"

#include "foundation/record_file.h"
#include "sample/record.h"
#include "sample/resources.h"

#include <QDir>

#include <stdexcept>

namespace quillery::test {

namespace {

// Turns a failed result into an exception that carries the error text and its statement, so that
// the work stops at the first failure.
template <typename T>
T orThrow(Result<T> result)
{
    if (!result)
        throw std::runtime_error((result.error().text + ' ' + result.error().statement).toStdString());
    return *std::move(result);
}

std::unique_ptr<Session> startIn(const QString& programFolder)
{
    orThrow(sample::installResources(programFolder));
    return orThrow(Session::start(programFolder));
}

void describeSchool(Session& session, const Row& school)
{
    session.School_Code = school.text("sch_id");
    session.School_Name = school.text("sch_name");
    session.School_Tumbol = school.text("sch_tumbol");
    session.School_Amphur = school.text("sch_amphur");
    session.School_Province = school.text("sch_province");
    session.School_PostalCode = school.text("sch_zip");
    session.School_Phone = school.text("sch_tel");
    session.School_Register = school.text("sch_register");
    session.School_Director = school.text("sch_director");
    session.School_Position = school.text("sch_dposition");
    session.EngLishHeader = school.text("sch_engname") + " School   " + school.text("sch_engprovince");
}

} // namespace

// The session has to exist before the record, because `makeRecord` takes its cipher. `startTask`
// in turn needs `m_recordPath`.
RecordTest::RecordTest(const RecordOptions& options)
    : m_session(startIn(m_folder.path())), session(*m_session), m_options(options)
{
    QDir().mkpath(recordFolder());
    m_recordPath = orThrow(sample::makeRecord(recordFolder(), session.cipher, options));
    startTask();
}

void RecordTest::startTask()
{
    const RecordKey key = m_options.key();
    adoptRecordKey(session, key);
    session.QL_FullName = session.QL_File = recordPath();
    session.QL_Path = session.DataPath = recordFolder();
    session.QL_PassTask = true;
    // The queries below go through `session.connection()`, so the record is opened and added
    // before them.
    session.QL_Handle = session.nConnHandle = session.connections.add(openRecord());

    // Takes row 0 without looking at the size, so the statement must give at least one row.
    const auto firstRow = [&](const QString& statement, const QVariantList& values = {}) {
        return Row(orThrow(session.connection().query(statement, values))[0]);
    };
    const Row teacher = firstRow("SELECT * FROM TEACHERS WHERE TeacCode = ?", {key.teacher});
    session.QL_TeacName = teacher.text("PREFIX") + teacher.text("FIRSTNAME") + "  " + teacher.text("LASTNAME");
    session.QL_Title = firstRow("SELECT Titles FROM SUBJECTS").text("Titles");
    describeSchool(session, firstRow("SELECT * FROM SchoolInformation"));
}

sample::Pupil RecordTest::pupil(const QString& id) const
{
    for (const sample::Pupil& candidate : sample::pupilsOf(m_options)) {
        if (candidate.id == id)
            return candidate;
    }
    throw std::runtime_error("There is no pupil " + id.toStdString());
}

std::unique_ptr<Connection> RecordTest::openRecord() const
{
    return orThrow(Connection::openFile(recordPath(), {}));
}

Table RecordTest::stored(const QString& statement, const QVariantList& values) const
{
    return orThrow(openRecord()->query(statement, values));
}

QVariant RecordTest::storedValue(const QString& statement, const QVariantList& values) const
{
    const Table table = stored(statement, values);
    if (table.size() != 1)
        throw std::runtime_error(std::to_string(table.size()) + " rows from " + statement.toStdString());
    return table[0].at(0);
}

void RecordTest::change(const QString& statement, const QVariantList& values)
{
    orThrow(openRecord()->execute(statement, values));
}

void RecordTest::dropTable(const QString& name)
{
    change("DROP TABLE [" + name + ']');
}

// Names the trigger by the count so far ("failure0", then "failure1") and returns the head of its
// statement, to which the caller adds an optional WHEN and the body.
QString RecordTest::triggerOn(const QString& event, const QString& table)
{
    m_triggers << "failure" + QString::number(m_triggers.size());
    return QString("CREATE TRIGGER %1 BEFORE %2 ON [%3] ").arg(m_triggers.last(), event, table);
}

void RecordTest::failOn(const QString& event, const QString& table, const QString& condition)
{
    // ABORT undoes the statement that fired the trigger but leaves an open transaction open. The
    // default condition "1" holds for every row.
    change(triggerOn(event, table) + "WHEN " + condition + " BEGIN SELECT RAISE(ABORT, 'Refused by the test'); END");
}

void RecordTest::failUpdatesOf(const QString& table, const QString& whereOnOldRow)
{
    failOn("UPDATE", table, whereOnOldRow);
}

void RecordTest::failInsertsInto(const QString& table, const QString& whereOnNewRow)
{
    failOn("INSERT", table, whereOnNewRow);
}

void RecordTest::failDeletesFrom(const QString& table, const QString& whereOnOldRow)
{
    failOn("DELETE", table, whereOnOldRow);
}

void RecordTest::failCommits()
{
    // Each change adds a row whose parent is missing, which the engine checks only at the commit.
    const Table tables =
        stored("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('sqlite_sequence', 'orphans')");
    const auto connection = openRecord();
    Transaction transaction(*connection);
    orThrow(connection->execute("CREATE TABLE IF NOT EXISTS orphans "
                                "(id INTEGER PRIMARY KEY, parent REFERENCES orphans DEFERRABLE INITIALLY DEFERRED)"));
    for (const Row& table : tables) {
        for (const QString event : {"INSERT", "UPDATE", "DELETE"}) {
            // The engine numbers the ids upwards from 1, so no row can ever be the parent -1.
            orThrow(connection->execute(triggerOn(event, table.text("name"))
                                        + "BEGIN INSERT INTO orphans (parent) VALUES (-1); END"));
        }
    }
    orThrow(transaction.commit());
    // SQLite keeps this setting per connection, so it has to be switched on in the session's own.
    // It would have no effect inside a transaction.
    orThrow(session.connection().execute("PRAGMA foreign_keys = ON"));
}

// Empties the list of names, so the next trigger is "failure0" again. The orphans table stays,
// which is why `failCommits` creates it with IF NOT EXISTS.
void RecordTest::stopFailing()
{
    const auto connection = openRecord();
    Transaction transaction(*connection);
    // A name is listed before its trigger is created, and a dropped table takes its triggers with
    // it, so a listed trigger may not exist.
    for (const QString& trigger : std::exchange(m_triggers, {}))
        orThrow(connection->execute("DROP TRIGGER IF EXISTS " + trigger));
    orThrow(transaction.commit());
}

} // namespace quillery::test
