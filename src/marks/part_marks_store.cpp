/*
 * Maps one part between the database and the grid: the part's own mark or full mark sits in one
 * table, its five sub-parts in a second. Reading, scheme and saving all derive the sub-part
 * columns from the part's column through `subPartColumns`, which keeps them in step.
 */
#include "marks/part_marks_store.h"

#include "foundation/parts.h"
#include "task_form/messages.h"
#include "task_form/subject_store.h"

namespace quillery::marks {

Result<std::vector<PupilRow>> readPartMarks(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                            const Part& part, bool englishNames)
{
    // Sub-parts come first and the part's mark last, matching grid columns 0 to 4 and
    // `kTotalColumn`.
    const Selection columns =
        selected("TRANSCRIPTS2", subPartColumns(part.column)) + selected("TRANSCRIPTS", {part.column});
    return readNumberRows(connection, cipher, key, {.columns = columns, .englishNames = englishNames});
}

Result<PartScheme> readPartScheme(Connection& connection, const QString& code, const Part& part)
{
    const QStringList subParts = subPartColumns(part.column);
    Selection columns = selected("SUBJECTS2", subParts) + selected("SUBJECTS", {part.column});
    // A unit "03" adds column `US03`, read under the fixed name `USZZ`. Other parts have no such
    // column, hence the `has` check below.
    if (!part.unitNumber.isEmpty())
        columns << Selected{"SUBJECTS", "US" + part.unitNumber, "USZZ"};
    const auto subjects = readSubjectColumns(connection, code, columns);
    if (!subjects)
        return subjects.error();

    PartScheme scheme;
    if (subjects->isEmpty())
        return scheme;
    const Row& aSj = (*subjects)[0];
    for (int index = 0; index < kSubPartCount; ++index)
        scheme.subParts[index] = aSj.integer(subParts[index]).value_or(0);
    scheme.total = aSj.integer(part.column).value_or(0);
    scheme.takesAbsence = part.alwaysTakesAbsence || (aSj.has("USZZ") && aSj.integer("USZZ") == 1);
    return scheme;
}

std::vector<SaveStep> partSaveSteps(Connection& connection, const RecordKey& key, const Part& part)
{
    // The numbers are grid columns, listed in the order of the database columns given to each
    // writer.
    return {{{kTotalColumn},
             transcriptWriter(connection, key, {part.column}),
             "OK1",
             "Fail1",
             task_messages::firstWriteFail},
            {{0, 1, 2, 3, 4},
             transcript2Writer(connection, key, subPartColumns(part.column)),
             "OK2",
             "Fail2",
             task_messages::secondWriteFail}};
}

} // namespace quillery::marks
