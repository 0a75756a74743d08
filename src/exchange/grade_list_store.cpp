/*
 * Reads the class with its final results and turns each row into a pupil with a total, a grade and
 * two ratings. A failed read passes its error on, and a class without rows gives an empty list.
 */
#include "exchange/grade_list_store.h"

#include "foundation/text.h"
#include "task_form/class_store.h"

namespace quillery::exchange {

Result<std::vector<PupilGrades>> readGradeList(Connection& connection, const FieldCipher& cipher, const RecordKey& key)
{
    const Selection columns = selected("TRANSCRIPTS", {"TotalMark", "Grade", "QGrade", "LGrade"});
    const auto aRG =
        readClass(connection, cipher, key, {.columns = columns, .link = ClassQuery::Link::None, .ofSchoolYear = true});
    if (!aRG)
        return aRG.error();

    std::vector<PupilGrades> list;
    for (const Row& row : *aRG) {
        const auto text = [&row](const QString& column) { return xTrim(row.text(column)); };
        Pupil pupil = pupilOf(row);
        // The prefix is joined straight to the name, with no blank between.
        pupil.NameX.prepend(text("PREFIX"));
        list.push_back({std::move(pupil), row.integer("TotalMark"), text("Grade"), text("QGrade"), text("LGrade")});
    }
    return list;
}

} // namespace quillery::exchange
