/*
 * Recomputes the stored totals of absent hours. One query sums the records for each pupil in
 * scope, and each sum is then written to that pupil's row by an update of its own. If the query
 * fails, the default outcome goes back and nothing is written; if an update fails, it is noted and
 * the rest go on.
 */
#include "attendance/roll_up.h"

#include "attendance/absence_store.h"
#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/sql.h"

namespace quillery::attendance {

namespace {

Result<Table> readSums(Connection& connection, const RecordKey& key, const RollUpScope& scope)
{
    // An imported file can name anyone, but only the teacher's own pupils have a total to keep.
    QString pupils = "SELECT STUDENTS.[ID] FROM STUDENTS, TRANSCRIPTS WHERE STUDENTS.[ID] = TRANSCRIPTS.[ID]"
                     " AND TRANSCRIPTS.[Code] = ? AND TRANSCRIPTS.[TeacCode] = ?";
    // The values follow the question marks of the finished statement: the key condition stands
    // before the sub-select, and the scope's own value comes last.
    QVariantList values = keyValues(key) + QVariantList{key.code, key.teacher};
    const auto* pupil = std::get_if<OnePupil>(&scope);
    if (pupil) {
        pupils += " AND STUDENTS.[ID] = ?";
        values << pupil->id;
    } else if (const auto* room = std::get_if<OneRoom>(&scope)) {
        pupils += " AND STUDENTS.[ROOM] = ?";
        values << room->number;
    }

    auto sums = connection.query("SELECT [ID], SUM([AbsentHours]) AS [Periods] FROM TimeCourse WHERE " + keyCondition()
                                     + " AND [ID] IN (" + pupils + ") GROUP BY [ID]",
                                 values);
    // GROUP BY gives no row for a pupil without records, so a zero row is added here for
    // writeTotals to store.
    if (sums && sums->isEmpty() && pupil)
        sums->append({pupil->id, 0});
    return sums;
}

std::vector<RollUp::Failure> writeTotals(Connection& connection, const RecordKey& key, const Table& sums)
{
    const QString statement =
        sql::update("TRANSCRIPTS", {"AbsentHours", "TimeStamps"}, QStringList{"ID"} + kKeyColumns);
    // One stamp is taken before the loop, so all totals of a run carry the same time.
    const QString stamp = This_Time_Stamps();
    std::vector<RollUp::Failure> failures;
    for (const Row& sum : sums) {
        const QString id = xTrim(sum.text("ID"));
        // The order is that of the statement: the two new values, the ID, then the key columns.
        const QVariantList values{sum.integer("Periods").value_or(0), stamp, id};
        if (const Status written = connection.update(statement, values + keyValues(key)); !written)
            failures.push_back({id, written.error()});
    }
    return failures;
}

} // namespace

RollUp rollUp(Connection& connection, const RecordKey& key, const RollUpScope& scope)
{
    const auto sums = readSums(connection, key, scope);
    if (!sums)
        return {};

    RollUp outcome{.summed = true, .failures = writeTotals(connection, key, *sums)};
    outcome.failed = static_cast<int>(outcome.failures.size());
    // With 30 sums and 2 failed updates, 28 count as written.
    outcome.written = sums->size() - outcome.failed;
    return outcome;
}

} // namespace quillery::attendance
