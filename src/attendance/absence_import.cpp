/*
 * Turns comma-separated lines into absence records and inserts those that are not stored yet.
 * Lines are first filtered by subject, teacher and term; the rest are compared with the stored
 * records by pupil, date and period. Inserts and new totals share one transaction, so a failed
 * commit turns all inserts into failures.
 */
#include "attendance/absence_import.h"

#include "attendance/absence_store.h"
#include "foundation/text.h"

#include <QSet>

namespace quillery::attendance {

namespace {

constexpr int kFieldCount = 11;

bool liesInTerm(const QString& date, const QString& term)
{
    // The terms change in the middle of October.
    const QString first = "/05/06/07/08/09/10/";
    const QString second = "/10/11/12/01/02/03/04/";
    const QString months = term == "1" ? first : term == "2" ? second : first + second;
    // Takes the month with both slashes: 15/06/2567 gives /06/, which lies in term 1. An empty
    // piece would be found in any text, hence the check below.
    const QString month = date.mid(2, 4);
    return !month.isEmpty() && months.contains(month);
}

/// Equal for two records that the database would take for the same.
QString occasion(const QString& id, const QString& date, const QString& period)
{
    return (withoutTrailingBlanks(id) + ',' + withoutTrailingBlanks(date) + ',' + withoutTrailingBlanks(period))
        .toLower();
}

} // namespace

std::vector<AbsenceRecord> absencesInLines(const QStringList& lines, const RecordKey& key)
{
    std::vector<AbsenceRecord> records;
    for (const QString& line : lines) {
        QStringList fields = line.split(',');
        // Pads a short line with empty fields and cuts a long one, so that the indexes up to 10
        // exist.
        fields.resize(kFieldCount);
        if (fields[1] != key.code || fields[2] != key.teacher || !liesInTerm(fields[3], key.term))
            continue;
        records.push_back(
            {.ID = fields[0],
             .Code = fields[1],
             .absence = {fields[3], fields[4], fields[5], fields[6], fields[7], fields[8], fields[9], fields[10], 1}});
    }
    return records;
}

AbsenceImport importAbsences(Connection& connection, const RecordKey& key, const std::vector<AbsenceRecord>& records,
                             const std::function<void(int count)>& progress)
{
    const auto stored = readOccasions(connection, key);
    if (!stored)
        return {.failed = static_cast<int>(records.size()), .searchError = stored.error()};
    QSet<QString> present;
    for (const Row& row : *stored)
        present << occasion(row.text("ID"), row.text("cdate"), row.text("Period"));

    AbsenceImport outcome;
    Transaction transaction(connection);
    int count = 0;
    for (const AbsenceRecord& record : records) {
        progress(++count);
        const QString ofLine = occasion(record.ID, record.absence.cdate, record.absence.Period);
        // Passed over without counting as inserted or failed.
        if (present.contains(ofLine))
            continue;
        // If the transaction did not begin, no insert is tried. The record is counted as inserted
        // for now, and the commit below settles it.
        if (transaction.begun() && !insertAbsence(connection, key, record)) {
            outcome.refusedIds << record.ID;
        } else {
            // Noted at once, so a line repeated in the file goes in only once.
            present << ofLine;
            ++outcome.inserted;
        }
    }
    outcome.failed = static_cast<int>(outcome.refusedIds.size());
    if (transaction.begun() && outcome.inserted > 0)
        outcome.totals = rollUp(connection, key, AllPupils());
    // With 5 inserted and 2 refused, a failed commit gives 7 failed and 0 inserted.
    if (!transaction.commit())
        outcome.failed += std::exchange(outcome.inserted, 0);
    return outcome;
}

} // namespace quillery::attendance
