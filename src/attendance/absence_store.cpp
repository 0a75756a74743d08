/*
 * Reads and writes the absence records in TimeCourse, and reads the pupils with their absent hours
 * from STUDENTS and TRANSCRIPTS. Statements carry question marks, and their values are bound by
 * position, so column lists and value lists have to keep the same order. Saving and deleting each
 * open a transaction, change the records, renew the totals through rollUp() and commit last, so
 * that records and totals change together. Failures come back as values for the form to tell.
 */
#include "attendance/absence_store.h"

#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/sql.h"
#include "task_form/class_store.h"

namespace quillery::attendance {

namespace {

// writtenValues() lists its values in this order, followed by the two columns added below. A
// column added, moved or removed here needs the same change there and in recordOf().
const QStringList kAbsenceColumns{"cdate", "ctime",       "Period",      "time_type",  "Titles",
                                  "Works", "Appointment", "AbsentCause", "AbsentHours"};
const QStringList kWrittenColumns = kAbsenceColumns + QStringList{"LastUpdate", "xStatus"};

struct Statement {
    QString text;
    QVariantList values;

    Status run(Connection& connection) const { return connection.update(text, values); }
};

/// For a person to read; it is never run.
QString spelledOut(const Statement& statement)
{
    // Splitting at n question marks gives n + 1 pieces, and each value goes in after its piece.
    // The text "[ID] = ? AND [Code] = ?" with 7 and A becomes "[ID] = '7' AND [Code] = 'A'". A
    // statement that was never filled in gives an empty text, which writeTraces() relies on.
    const QStringList pieces = statement.text.split('?');
    QString text = pieces.first();
    for (int index = 0; index < statement.values.size(); ++index)
        text += '\'' + statement.values[index].toString().simplified() + '\'' + pieces[index + 1];
    return text;
}

QVariantList writtenValues(const Absence& absence)
{
    return {absence.cdate,
            absence.ctime,
            absence.Period,
            absence.time_type,
            absence.Titles,
            absence.Works,
            absence.Appointment,
            absence.AbsentCause,
            toVariant(absence.AbsentHours),
            This_Time_Stamps(),
            "1"};
}

Statement insertion(const RecordKey& key, const QString& id, const Absence& absence)
{
    // Built once, since only the values differ from pupil to pupil. Their order is the ID, then
    // the key, then the written columns.
    static const QString text = sql::insert("TimeCourse", QStringList{"ID"} + kKeyColumns + kWrittenColumns);
    return {text, QVariantList{id} + keyValues(key) + writtenValues(absence)};
}

Statement overwriting(const RecordKey& key, const QString& id, const Absence& absence, int nCounter)
{
    // The key columns are not among those set, so an overwritten record keeps its teacher, level,
    // year and term.
    static const QString text = sql::update("TimeCourse", kWrittenColumns, {"nCounter", "ID", "Code"});
    return {text, writtenValues(absence) + QVariantList{nCounter, id, key.code}};
}

AbsenceRecord recordOf(const Row& row)
{
    // Blanks that pad a column are cut, so that IDs compare equal when writeEach() looks them up.
    const auto text = [&row](const char* column) { return withoutTrailingBlanks(row.text(column)); };
    return {row.integer("nCounter").value_or(0),
            text("ID"),
            text("Code"),
            {text("cdate"), text("ctime"), text("Period"), text("time_type"), text("Titles"), text("Works"),
             text("Appointment"), text("AbsentCause"), row.integer("AbsentHours")}};
}

/// `ending` goes on from the condition on the subject record, and takes `values`.
Result<std::vector<AbsenceRecord>> readRecords(Connection& connection, const RecordKey& key, const QString& ending,
                                               const QVariantList& values)
{
    const auto rows = connection.query("SELECT [nCounter], [ID], [Code], " + sql::columnList(kAbsenceColumns)
                                           + " FROM TimeCourse WHERE " + keyCondition() + ending,
                                       keyValues(key) + values);
    if (!rows)
        return rows.error();
    std::vector<AbsenceRecord> records;
    for (const Row& row : *rows)
        records.push_back(recordOf(row));
    return records;
}

/// By pupil ID, the number of the first record of that date and period.
Result<QHash<QString, int>> readRecordNumbers(Connection& connection, const RecordKey& key, const Absence& absence)
{
    const auto records = readRecords(connection, key, " AND [cdate] = ? AND [Period] = ? ORDER BY [nCounter] DESC",
                                     {absence.cdate, absence.Period});
    if (!records)
        return records.error();
    QHash<QString, int> numbers;
    // The rows come with the highest number first and later ones replace earlier ones, so the
    // lowest stays. For numbers 9 and 4 of one pupil, the result is 4.
    for (const AbsenceRecord& record : *records)
        numbers[record.ID] = record.nCounter;
    return numbers;
}

void writeEach(Connection& connection, const RecordKey& key, const Absence& absence, const QStringList& ids,
               AbsenceSave& save)
{
    using Step = AbsenceSave::Step;
    const auto numbers = readRecordNumbers(connection, key, absence);
    Statement overwrite;
    Statement insert;
    for (const QString& id : ids) {
        // If the lookup failed, nobody can tell an insert from an overwrite, so nothing is written
        // and each pupil is noted as a failure.
        if (!numbers) {
            save.failures.push_back({id, Step::LookUp});
        } else if (numbers->contains(id)) {
            overwrite = overwriting(key, id, absence, numbers->value(id));
            if (!overwrite.run(connection))
                save.failures.push_back({id, Step::Overwrite});
        } else {
            insert = insertion(key, id, absence);
            if (!insert.run(connection))
                save.failures.push_back({id, Step::Insert});
        }
    }
    // Both statements are replaced on each turn of the loop, so only the last of each kind is
    // spelled out, whether it succeeded or not.
    save.lastOverwrite = spelledOut(overwrite);
    save.lastInsert = spelledOut(insert);
}

/// `ending` goes on from the condition on the subject and the teacher, and takes `values`.
Result<Table> readEnrolments(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                             const QString& ending, const QVariantList& values)
{
    const Selection columns = selected("STUDENTS", {"ID", "PREFIX", "FIRSTNAME", "LASTNAME", "ROOM", "ORDINAL"})
                              << Selected{"TRANSCRIPTS", "AbsentHours"}
                              << Selected{"TRANSCRIPTS", "Counter", "ACounter"};
    // The join gives one row for each transcript row, so a pupil can appear more than once. The
    // result is not const because it is deciphered in place.
    auto pupils = connection.query("SELECT " + selectList(columns)
                                       + " FROM STUDENTS, TRANSCRIPTS WHERE STUDENTS.[ID] = TRANSCRIPTS.[ID]"
                                         " AND TRANSCRIPTS.[Code] = ? AND TRANSCRIPTS.[TeacCode] = ?"
                                       + ending,
                                   QVariantList{key.code, key.teacher} + values);
    if (pupils)
        cipher.DecryptTables(*pupils);
    return pupils;
}

} // namespace

QVariantList keyValues(const RecordKey& key)
{
    // The order has to follow kKeyColumns, which both keyCondition() and insertion() use for their
    // question marks.
    return {key.code, key.teacher, key.level, key.yearth, key.term, key.schoolYear};
}

QString keyCondition()
{
    // For columns A and B this gives "[A] = ? AND [B] = ?".
    return '[' + kKeyColumns.join("] = ? AND [") + "] = ?";
}

Result<std::vector<PupilRow>> readTickList(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                           int room)
{
    // The condition and its value have to come and go together, or the question marks no longer
    // match the values. A room of zero or below lists all rooms.
    const QString inRoom = room > 0 ? " AND STUDENTS.[ROOM] = ?" : "";
    const auto pupils = readEnrolments(
        connection, cipher, key, inRoom + " AND STUDENTS.[xStatus] = '1' ORDER BY STUDENTS.[ROOM], STUDENTS.[ORDINAL]",
        room > 0 ? QVariantList{room} : QVariantList());
    if (!pupils)
        return pupils.error();
    std::vector<PupilRow> rows;
    for (const Row& pupil : *pupils)
        rows.emplace_back(pupilOf(pupil), std::vector<Cell>{pupil.integer("AbsentHours")});
    return rows;
}

Result<PupilTotal> readPupilTotal(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                  const QString& id)
{
    const auto pupils = readEnrolments(connection, cipher, key, " AND STUDENTS.[ID] = ?", {id});
    if (!pupils)
        return pupils.error();
    // A pupil who is not enrolled is no error: the empty result shows as dashes in the form.
    if (pupils->isEmpty())
        return PupilTotal();
    const Row& pupil = (*pupils)[0];
    return PupilTotal{xTrim(pupil.text("PREFIX")) + pupilOf(pupil).NameX, pupil.integer("AbsentHours")};
}

Result<std::vector<AbsenceRecord>> readAbsences(Connection& connection, const RecordKey& key, const QString& id)
{
    return readRecords(connection, key, " AND [ID] = ? ORDER BY [nCounter] DESC", {id});
}

Result<Absence> readAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record)
{
    // The ID is asked for along with the number, so a number that belongs to another pupil does
    // not match.
    const auto records = readRecords(connection, key, " AND [ID] = ? AND [nCounter] = ?", {record.ID, record.nCounter});
    if (!records)
        return records.error();
    if (records->empty())
        return Error{"No row matches."};
    return records->front().absence;
}

Result<QHash<QString, AbsenceTally>> readTallies(Connection& connection, const RecordKey& key)
{
    const auto rows = connection.query("SELECT [ID], [cdate], [AbsentHours] FROM TimeCourse WHERE " + keyCondition()
                                           + " ORDER BY [nCounter]",
                                       keyValues(key));
    if (!rows)
        return rows.error();
    QHash<QString, AbsenceTally> tallies;
    for (const Row& row : *rows) {
        // The first record of a pupil creates the entry, so pupils without records have none in
        // the result.
        AbsenceTally& tally = tallies[xTrim(row.text("ID"))];
        const int periods = row.integer("AbsentHours").value_or(0);
        tally.periods += periods;
        // Two records with dates 01/06 and 03/06 and hours 2 and 1 give "01/06[2] 03/06[1] ", in
        // the order of their numbers. Missing hours count as 0.
        tally.dates += xTrim(row.text("cdate")) + '[' + QString::number(periods) + "] ";
    }
    return tallies;
}

Result<Table> readOccasions(Connection& connection, const RecordKey& key)
{
    // Asks for subject and teacher only, without the rest of the key, so records from other terms
    // count as stored too.
    return connection.query("SELECT [ID], [cdate], [Period] FROM TimeCourse WHERE [Code] = ? AND [TeacCode] = ?",
                            {key.code, key.teacher});
}

Status insertAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record)
{
    // Opens no transaction of its own; importAbsences() calls it inside one.
    return insertion(key, record.ID, record.absence).run(connection);
}

Result<RollUp> deleteAbsence(Connection& connection, const RecordKey& key, const AbsenceRecord& record)
{
    Transaction transaction(connection);
    if (!transaction.begun())
        return transaction.begun().error();
    const Status deleted =
        connection.update("DELETE FROM TimeCourse WHERE " + keyCondition() + " AND [ID] = ? AND [nCounter] = ?",
                          keyValues(key) + QVariantList{record.ID, record.nCounter});
    if (!deleted)
        return deleted.error();

    // Summed before the commit, so that the deletion and the new total are kept together. Trouble
    // with the total is handed back in the result and does not stop the commit.
    RollUp total = rollUp(connection, key, OnePupil{record.ID});
    if (const Status committed = transaction.commit(); !committed)
        return committed.error();
    return total;
}

AbsenceSave saveAbsence(Connection& connection, const RecordKey& key, const Absence& absence, QStringList ids,
                        const RollUpScope& scope)
{
    // A pupil with two transcript rows is listed twice, and was still absent only once.
    ids.removeDuplicates();

    AbsenceSave save;
    Transaction transaction(connection);
    if (transaction.begun())
        writeEach(connection, key, absence, ids, save);
    // One written pupil is enough to go on. With 3 IDs and 1 failure the other 2 are summed and
    // committed; with 3 failures there is nothing to commit.
    if (transaction.begun() && std::ssize(save.failures) < ids.size()) {
        RollUp totals = rollUp(connection, key, scope);
        save.committed = static_cast<bool>(transaction.commit());
        // Totals that were not committed are dropped, so the caller never reports sums that the
        // database does not hold.
        if (save.committed)
            save.totals = std::move(totals);
    } else {
        // Without any IDs there was nothing to do, which counts as done. Otherwise the transaction
        // did not begin or all pupils failed.
        save.committed = ids.isEmpty();
    }
    // Without a commit all pupils count as failed, even those whose statements ran. For 3 IDs and
    // 1 failure, a commit gives 1 failed and 2 written, and a failed commit gives 3 and 0.
    save.failed = static_cast<int>(save.committed ? std::ssize(save.failures) : ids.size());
    save.written = static_cast<int>(ids.size()) - save.failed;
    return save;
}

} // namespace quillery::attendance
