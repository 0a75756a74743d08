/*
 * Reads the lookup lists and subject rows, and saves a subject's draft back to the database. A
 * failed query comes back as its error, so a caller never gets a partly filled list. Saving runs
 * the numbered statements in order inside one transaction; each gathers from the draft the fields
 * that carry its number, and the first failure ends the save and reports which statement it was.
 */
#include "subject_register/register_store.h"

#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/sql.h"
#include "subject_register/subject_draft.h"

namespace quillery::subject_register {

namespace {

// Makes one UPDATE from the fields that carry this statement number. Columns and values are filled
// in step because the parameters are bound by position: the stamp closes the columns to be set,
// and the code that picks the row comes after it.
Status write(Connection& connection, int statement, const QString& code, const SubjectDraft& draft,
             const QString& stamp)
{
    QStringList columns;
    QVariantList values;
    for (const Field& field : draft.fields()) {
        if (field.statement == statement) {
            columns << field.column;
            values << draft.valueToSave(field.column);
        }
    }
    const QString table = writesSubjects2(statement) ? "SUBJECTS2" : "SUBJECTS";
    return connection.update(sql::update(table, columns << "TimeStamps", {"Code"}), values << stamp << code);
}

} // namespace

Result<Choices> readChoices(Connection& connection, const LookupSource& source)
{
    QStringList columns{source.code, source.name};
    // An unfilled slot is null and is skipped, so kTypes reads two columns, while kAreas reads
    // four.
    for (const char* column : source.unshown) {
        if (column)
            columns << column;
    }
    // Names cannot be bound as parameters, so the table and its columns are put into the text
    // itself; they have to come from constants such as those beside LookupSource.
    const auto rows = connection.query(QString("SELECT %2 FROM %1 WHERE [xStatus] = '1' ORDER BY [%3]")
                                           .arg(source.table, sql::columnList(columns), source.code));
    if (!rows)
        return rows.error();
    Choices choices;
    for (const Row& row : *rows)
        choices.push_back({xTrim(row.text(source.code)), xTrim(row.text(source.name))});
    return choices;
}

Result<QHash<QString, Choices>> readSubAreas(Connection& connection)
{
    // No page shows the remark; it is read so that a record without it stops the form, as for the learning areas.
    const auto rows = connection.query("SELECT [xcontent], [xcontent2], [strcontent2], [remcontent] FROM tabcontent2 "
                                       "WHERE [xStatus] = '1' ORDER BY [xcontent], [xcontent2]");
    if (!rows)
        return rows.error();
    // The rows arrive sorted by area and then by sub-area, so each list keeps the order of its
    // codes. An area without sub-areas has no key here.
    QHash<QString, Choices> subAreas;
    for (const Row& row : *rows)
        subAreas[xTrim(row.text("xcontent"))].push_back({xTrim(row.text("xcontent2")), xTrim(row.text("strcontent2"))});
    return subAreas;
}

Result<Table> readTeacherNames(Connection& connection)
{
    return connection.query("SELECT [teaccode], [firstname], [lastname] FROM TEACHERS ORDER BY [teaccode]");
}

Result<Table> readSubjectOfLevel(Connection& connection, const QString& code, const QString& level)
{
    return connection.query("SELECT * FROM SUBJECTS WHERE [Code] = ? AND [xLevel] = ?", {code, level});
}

Result<Table> readLiteracyItems(Connection& connection, const QString& level)
{
    return connection.query(
        "SELECT [xLiterature], [strLiterature] FROM TabLiterature WHERE [xLevel] = ? ORDER BY [xLiterature]", {level});
}

std::optional<SaveFailure> saveSubject(Connection& connection, const QString& code, const SubjectDraft& draft)
{
    Transaction transaction(connection);
    if (!transaction.begun())
        return SaveFailure{1, transaction.begun().error()};

    // Taken once before the loop, so that both tables carry the same stamp for one save.
    const QString stamp = This_Time_Stamps();
    for (int statement = 1; statement <= kStatementCount; ++statement) {
        if (const Status written = write(connection, statement, code, draft, stamp); !written)
            return SaveFailure{statement, written.error()};
    }
    if (const Status committed = transaction.commit(); !committed)
        return SaveFailure{kStatementCount, committed.error()};
    return std::nullopt;
}

} // namespace quillery::subject_register
