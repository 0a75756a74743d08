/*
 * Creates a screening table and writes the pupils' rows in it. `saveRow` and `saveRows` open the
 * transaction and leave the work to `writeRow`, which tries the updates first and adds a zeroed
 * row only when the pupil turns out to have none. Failures travel up as a `FailedStep`, whose
 * index tells the caller which of its updates failed. `saveRows` first tries all pupils in one
 * transaction and goes over to one for each pupil when a write fails.
 */
#include "screening/screening_table.h"

#include "foundation/dates.h"
#include "platform/sql.h"

namespace quillery::screening {

namespace {

// Starts a new list at `secondHalf`: columns A, B and C with C as the second half give {A, B} and
// {C}. Types other than the two numeric ones get the empty text.
QList<Assignments> zeroing(const ScreeningTable& table)
{
    QList<Assignments> halves(1);
    for (const auto& [name, type] : table.results) {
        if (name == table.secondHalf)
            halves.emplace_back();
        halves.last().add(name, type == kIntegerType || type == kSingleType ? QVariant(0) : QVariant(QString()));
    }
    return halves;
}

std::optional<FailedStep> updateRow(Connection& connection, const ScreeningTable& table, const QString& id,
                                    const QList<Assignments>& updates)
{
    for (int index = 0; index < updates.size(); ++index) {
        const auto& [columns, values] = updates[index];
        // The ID goes last because the WHERE clause follows the assignments. After a failure the
        // earlier updates stay in place until the transaction is undone.
        const Status updated = connection.update(sql::update(table.name, columns, {"ID"}), values + QVariantList{id});
        if (!updated)
            return FailedStep{updated.error(), index};
    }
    return std::nullopt;
}

Result<bool> hasRow(Connection& connection, const QString& table, const QString& id)
{
    const auto rows = connection.query("SELECT [ID] FROM [" + table + "] WHERE [ID] = ?", {id});
    if (!rows)
        return rows.error();
    return !rows->isEmpty();
}

SaveOutcome failed(const Error& error)
{
    return {.failure = FailedStep{error}};
}

/// Inside a transaction, which is to be rolled back after a failure.
SaveOutcome writeRow(Connection& connection, const ScreeningTable& table, const RecordKey& key, const QString& id,
                     const QList<Assignments>& updates)
{
    // An update that finds no row has to come back as a failure, since only a failure leads on to
    // the steps that add the row.
    const auto failure = updateRow(connection, table, id, updates);
    if (!failure)
        return {};
    // If the row is there, or that cannot be found out, the first failure is the one to report.
    if (const Result<bool> screened = hasRow(connection, table.name, id); !screened || *screened)
        return {.failure = failure};

    const Result<bool> enrolled = hasRow(connection, "STUDENTS", id);
    if (!enrolled)
        return failed(enrolled.error());
    if (!*enrolled)
        return {.pupilExists = false};
    // Only the error is passed on. The index from `addZeroedRow` counts its own zeroing statements
    // and would be mistaken for one of `updates`.
    if (const auto notAdded = addZeroedRow(connection, table, key, id))
        return failed(notAdded->error);
    return {.failure = updateRow(connection, table, id, updates)};
}

} // namespace

QString textType(int width)
{
    return QString("VARCHAR(%1)").arg(width);
}

ColumnDefinitions columnsOfType(const QString& type, const QStringList& names)
{
    ColumnDefinitions columns;
    for (const QString& name : names)
        columns << ColumnDefinition{name, type};
    return columns;
}

QStringList ScreeningTable::resultNames() const
{
    QStringList names;
    for (const ColumnDefinition& column : results)
        names << column.name;
    return names;
}

void Assignments::add(const QString& column, const QVariant& value)
{
    columns << column;
    values << value;
}

bool isPresent(Connection& connection, const ScreeningTable& table)
{
    // What counts is that the query runs, not whether it finds a row.
    return static_cast<bool>(hasRow(connection, table.name, {}));
}

Status createTable(Connection& connection, const ScreeningTable& table)
{
    ColumnDefinitions columns{{"ID", textType(5) + " NOT NULL PRIMARY KEY"},
                              {"xLevel", textType(1)},
                              {"xYearth", textType(1)},
                              {"xEDBE", textType(4)}};
    columns << table.results << ColumnDefinition{"TimeStamps", textType(20)};

    QStringList definitions;
    for (const auto& [name, type] : columns)
        definitions << '[' + name + "] " + type;
    const auto created = connection.execute("CREATE TABLE [" + table.name + "] (" + definitions.join(", ") + ')');
    return created ? Status(done) : created.error();
}

std::optional<FailedStep> addZeroedRow(Connection& connection, const ScreeningTable& table, const RecordKey& key,
                                       const QString& id)
{
    // The row must be there before the zeroing updates can find it. No transaction is opened here,
    // so a caller that wants all or nothing has to bring its own.
    const auto inserted =
        connection.execute(sql::insert(table.name, {"ID", "xLevel", "xYearth", "xEDBE", "TimeStamps"}),
                           {id, key.level, key.yearth, key.schoolYear, This_Time_Stamps()});
    if (!inserted)
        return FailedStep{inserted.error()};
    return updateRow(connection, table, id, zeroing(table));
}

SaveOutcome saveRow(Connection& connection, const ScreeningTable& table, const RecordKey& key, const QString& id,
                    const QList<Assignments>& updates)
{
    Transaction transaction(connection);
    if (!transaction.begun())
        return failed(transaction.begun().error());

    if (const SaveOutcome outcome = writeRow(connection, table, key, id, updates); !outcome.isStored())
        return outcome;
    const Status committed = transaction.commit();
    return committed ? SaveOutcome() : failed(committed.error());
}

Result<QList<SaveOutcome>> saveRows(Connection& connection, const ScreeningTable& table, const RecordKey& key,
                                    const QStringList& ids,
                                    const std::function<QList<Assignments>(qsizetype index)>& updatesOf)
{
    QList<SaveOutcome> outcomes(ids.size());
    {
        // The inner block ends this transaction before `saveRow` begins its own.
        Transaction transaction(connection);
        if (!transaction.begun())
            return transaction.begun().error();
        qsizetype next = 0;
        // Stops at the first pupil who cannot be stored. If that is the seventh, the six before
        // are written again below, so `updatesOf` can be asked twice for the same index and must
        // answer alike.
        while (next < ids.size() && writeRow(connection, table, key, ids[next], updatesOf(next)).isStored())
            ++next;
        if (next == ids.size()) {
            if (const Status committed = transaction.commit(); !committed)
                return committed.error();
            return outcomes;
        }
    }
    // Access cannot undo a part of a transaction, so it takes one for each pupil to leave no row half written.
    for (qsizetype index = 0; index < ids.size(); ++index)
        outcomes[index] = saveRow(connection, table, key, ids[index], updatesOf(index));
    return outcomes;
}

int yearSlot(const Session& session)
{
    // Text that is no number gives 0, which is not a slot.
    return session.vYearth123.toInt();
}

} // namespace quillery::screening
