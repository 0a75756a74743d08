/*
 * Reads a subject's full marks and a class's marks for the totals grid, and describes how a row is
 * written back. readTotalsScheme() has to run first, because its scheme tells readTotals() which
 * unit and sub-part columns to fetch.
 */
#include "marks/totals_store.h"

#include "foundation/parts.h"
#include "foundation/text.h"
#include "marks/messages.h"
#include "platform/sql.h"
#include "task_form/subject_store.h"

namespace quillery::marks {

namespace {

// The order must stay that of the grid columns in totalsSaveStep(), which pairs the two lists by
// position.
QStringList savedColumns()
{
    return kPartColumns + QStringList{"TotalMark", "Grade"};
}

} // namespace

Result<TotalsScheme> readTotalsScheme(Connection& connection, const QString& code)
{
    Selection columns{{"SUBJECTS", "TotalMark"}};
    for (const QString& part : unitColumns() + kPartColumns)
        columns << Selected{"SUBJECTS", part} << selected("SUBJECTS2", subPartColumns(part));
    const auto aSj = readSubjectColumns(connection, code, columns);
    if (!aSj)
        return aSj.error();
    if (aSj->isEmpty())
        return Error{"No row matches."};
    return TotalsScheme((*aSj)[0]);
}

Result<ClassTotals> readTotals(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                               const TotalsScheme& scheme)
{
    Selection columns = selected("TRANSCRIPTS", savedColumns());
    // Units without a full mark are not in the scheme, so their columns are not fetched.
    for (const Composition& unit : scheme.units())
        columns << Selected{"TRANSCRIPTS", unit.column} << selected("TRANSCRIPTS2", unit.components);
    // The midterm and final marks themselves are already among savedColumns(); only their
    // sub-parts are added.
    for (const int part : {MidtermColumn, FinalColumn})
        columns << selected("TRANSCRIPTS2", scheme.part(part).components);
    const auto aRG = readClass(connection, cipher, key, {.columns = columns, .link = ClassQuery::Link::Counter});
    if (!aRG)
        return aRG.error();

    ClassTotals totals;
    for (const Row& pupil : *aRG) {
        // The cells follow TotalsColumn. The empty one holds index 3, without which the total
        // would land in the spare column.
        totals.rows.emplace_back(pupilOf(pupil),
                                 std::vector<Cell>{Cell::stored(pupil.value("UnitMark")),
                                                   Cell::stored(pupil.value("MidtermMark")),
                                                   Cell::stored(pupil.value("FinalMark")), Cell(),
                                                   Cell::stored(pupil.value("TotalMark")), xTrim(pupil.text("Grade"))});
        // Added in the same pass as the row, so that both lists share their indexes.
        totals.rebuiltParts.push_back(scheme.rebuiltParts(pupil));
    }
    return totals;
}

SaveStep totalsSaveStep(Connection& connection, const RecordKey& key)
{
    return {.columns = {UnitColumn, MidtermColumn, FinalColumn, TotalColumn, GradeColumn},
            .write = transcriptWriter(connection, key, savedColumns()),
            .failedRemark = "Fail1",
            .failure = messages::totalsWriteFail};
}

Status writeGradeBand(Connection& connection, const GradeBand& band)
{
    // The values are bound by position: the two bounds, then the grade that selects the rows. A
    // grade that matches no row is a failure.
    return connection.update(sql::update("tabgrade", {"mLower", "mUpper"}, {"grade"}),
                             {toVariant(band.mLower), toVariant(band.mUpper), band.grade});
}

} // namespace quillery::marks
