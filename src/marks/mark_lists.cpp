/*
 * Describes the printed lists of marks: which columns are read from the subject and pupil tables,
 * under which names, and what is computed from them afterwards. Each builder returns a
 * `ListPrint`; its `finish`, where it has one, later receives the report and the subject row and
 * adds or overwrites columns. The callbacks find their values by the names given in the
 * selections, so the two must change together. `inEnglish` wraps a list that is already built,
 * including its `finish`.
 */
#include "marks/mark_lists.h"

#include "foundation/parts.h"
#include "foundation/text.h"
#include "marks/totals.h"

namespace quillery::marks {

namespace {

/// The part's columns as `prefix`_1 to _5 and `prefix`, from the pair of tables `table` and `table`2.
Selection partColumns(const QString& table, const Part& part, const QString& prefix)
{
    const QStringList columns = subPartColumns(part.column);
    const QStringList names = subPartColumns(prefix);
    Selection selection;
    // For "TRANSCRIPTS", "MidtermMark" and "UMYY" this reads `MidtermMark_1` of `TRANSCRIPTS2` as
    // `UMYY_1`, and so on; the part itself comes last, from `TRANSCRIPTS`.
    for (int index = 0; index < kSubPartCount; ++index)
        selection << Selected{table + '2', columns[index], names[index]};
    return selection << Selected{table, part.column, prefix};
}

/// The whole scheme as `UM01` to `UM21`, from the pair of tables `table` and `table`2.
Selection schemeColumns(const QString& table)
{
    Selection selection;
    // Each part takes six places, five sub-parts and then itself. The parts therefore land on
    // `UM06`, `UM12` and `UM18`, followed by the total on `UM19` and the two tests on `UM20` and
    // `UM21`.
    for (const QString& part : kPartColumns)
        selection << selected(table + '2', subPartColumns(part)) << Selected{table, part};
    selection << selected(table, {"TotalMark", "PreTest", "PostTest"});
    for (int index = 0; index < selection.size(); ++index)
        selection[index].as = unitColumn(index + 1);
    return selection;
}

/// Adds the total of `parts` as `newTotal`, and the grade of `storedTotal` as `GradeQQ`.
auto recomputeTotals(const GradeTable& atabgrade, const QStringList& parts, const QString& storedTotal,
                     const QString& newTotal)
{
    // Captures by value, since the callback runs after this function has returned.
    return [=](Report& report, const Row& bSj) {
        const Composition total(bSj, storedTotal, parts);
        report.rows.addColumns({newTotal, "GradeQQ"});
        for (Row& row : report.rows) {
            row.set(newTotal, toVariant(total.markFrom(marksOf(row, parts))));
            // `storedTotal` names a column of the subject row and of the pupil rows alike, so both
            // selections must carry it.
            row.set("GradeQQ", gradeFor(atabgrade, bSj.text("Types"), row.number(storedTotal)));
        }
        return true;
    };
}

} // namespace

ListPrint singlePartList(const Part& part)
{
    ListPrint list{.subjectColumns = partColumns("SUBJECTS", part, "UMZZ"),
                   .pupils = {.columns = partColumns("TRANSCRIPTS", part, "UMYY")}};
    // The stored mark is read a second time to give the column a value. `finish` overwrites it,
    // except for the units' total, which keeps the stored mark.
    list.pupils.columns << Selected{"TRANSCRIPTS", part.column, "UMQQ"};
    // The units' total is usually built from the single units, and then its own sub-parts say nothing about it.
    if (part.column == "UnitMark")
        return list;

    list.finish = [](Report& report, const Row& bSj) {
        const Composition part(bSj, "UMZZ", subPartColumns("UMZZ"));
        const QStringList marks = subPartColumns("UMYY");
        for (Row& row : report.rows)
            row.set("UMQQ", toVariant(part.markFrom(marksOf(row, marks))));
        return true;
    };
    return list;
}

ListPrint allUnitsList()
{
    const QStringList marks = unitColumns() << "UnitMark";
    // There is no `finish` here, so `UnitMarkQQ` is simply the stored total once more.
    return {.subjectColumns = selected("SUBJECTS", QStringList{"SubjCode", "xContent"} + marks),
            .pupils = {.columns = selected("TRANSCRIPTS", marks) << Selected{"TRANSCRIPTS", "UnitMark", "UnitMarkQQ"},
                       .link = ClassQuery::Link::None}};
}

ListPrint totalsDetailList(const GradeTable& atabgrade)
{
    ListPrint list{
        .subjectColumns = selected("SUBJECTS", {"SubjCode", "xContent", "UnitMark"}) + schemeColumns("SUBJECTS"),
        .pupils = {.columns = schemeColumns("TRANSCRIPTS"), .link = ClassQuery::Link::Counter, .everyTeacher = true}};
    list.pupils.columns << selected("TRANSCRIPTS",
                                    {"Grade", "Exam_Grade", "QGrade", "Exam_QGrade", "LGrade", "Exam_LGrade"})
                        << Selected{"TRANSCRIPTS", "FinalMark", "FinalMarkQQ"};

    // These names follow from the places that `schemeColumns` hands out. The stored total went to
    // `UM19`, which leaves the name `TotalMark` free for the new one.
    list.finish = recomputeTotals(atabgrade, {"UM06", "UM12", "UM18"}, "UM19", "TotalMark");
    return list;
}

ListPrint totalsSummaryList(const GradeTable& atabgrade)
{
    const QStringList marks = kPartColumns + QStringList{"TotalMark"};
    return {.subjectColumns = selected("SUBJECTS", marks),
            .pupils = {.columns = selected("TRANSCRIPTS", marks + QStringList{"Grade", "Exam_Grade"}),
                       .everyTeacher = true},
            .finish = recomputeTotals(atabgrade, kPartColumns, "TotalMark", "TotalMarkQQ")};
}

ListPrint inEnglish(ListPrint list, const Session& session, const QString& partName)
{
    list.layout += 'e';
    list.subjectColumns << selected("SUBJECTS", {"EnglCode", "EnglTitles"});
    list.pupils.englishNames = true;
    // The earlier `finish` is copied into the capture before the assignment replaces it. The
    // session is held by reference and must outlive the list.
    list.finish = [compute = list.finish, &session, partName](Report& report, const Row& bSj) {
        report.variables["Header0"] = session.EngLishHeader;
        report.variables["Header2"] = "Course Code " + xTrim(bSj.text("EnglCode")) + "  Titles "
                                      + xTrim(bSj.text("EnglTitles")) + "   " + creditsText(bSj) + " credit  "
                                      + partName;
        report.variables["Report_From"] = "Report From : " + session.ProgName;
        // A list without a computation has an empty function, which would throw if called; it
        // counts as success.
        return !compute || compute(report, bSj);
    };
    return list;
}

} // namespace quillery::marks
