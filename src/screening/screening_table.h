#pragma once

#include "foundation/session.h"

#include <functional>

// `SDQ` and `EQ`, the two tables that the program adds to a subject record itself. Each has one row for a pupil.
namespace quillery::screening {

struct ColumnDefinition {
    QString name;
    QString type;
};
using ColumnDefinitions = QList<ColumnDefinition>;

// Type names that Access and the embedded engine both know.
inline const QString kIntegerType = QStringLiteral("INTEGER");
inline const QString kSingleType = QStringLiteral("REAL");
QString textType(int width);

ColumnDefinitions columnsOfType(const QString& type, const QStringList& names);

struct ScreeningTable {
    QString name;
    /// What stands between the pupil's ID and class at the start of a row and the time stamp at its end.
    ColumnDefinitions results;
    /// A new row is zeroed by two statements, since Access limits their length. The second starts at this column.
    QString secondHalf;

    QStringList resultNames() const;
};

/// The columns that one statement sets, and their values.
struct Assignments {
    QStringList columns;
    QVariantList values;

    void add(const QString& column, const QVariant& value);
};

/// A step of several that failed.
struct FailedStep {
    Error error;
    int index = -1; ///< Which update it was, from 0; -1 for anything before or after them.
};

/// Any failure to read the table counts as its being missing.
bool isPresent(Connection& connection, const ScreeningTable& table);
Status createTable(Connection& connection, const ScreeningTable& table);

/// Adds a pupil's row, with 0 or the empty text for every result.
std::optional<FailedStep> addZeroedRow(Connection& connection, const ScreeningTable& table, const RecordKey& key,
                                       const QString& id);

struct SaveOutcome {
    bool pupilExists = true;
    std::optional<FailedStep> failure;

    bool isStored() const { return pupilExists && !failure; }
};

/// Runs `updates` on the pupil's row in one transaction. A pupil who has no row yet gets one first.
SaveOutcome saveRow(Connection& connection, const ScreeningTable& table, const RecordKey& key, const QString& id,
                    const QList<Assignments>& updates);

/// The same for each of `ids`, with an outcome for each. One that fails does not keep the others from being stored.
/// An error stands for all of them: their transaction could not begin or commit, and nothing is stored.
Result<QList<SaveOutcome>> saveRows(Connection& connection, const ScreeningTable& table, const RecordKey& key,
                                    const QStringList& ids,
                                    const std::function<QList<Assignments>(qsizetype index)>& updatesOf);

/// The session's year slot. It becomes part of column names, so it is a number and never the file name's own text.
/// The tables have slots 1 to 3 only: the statements of any other fail.
int yearSlot(const Session& session);

} // namespace quillery::screening
