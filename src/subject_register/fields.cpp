/*
 * Lists the columns that a variant edits, each with its page, kind and save statement.
 * Neighbouring columns that agree in all three are written as one run; `runsOf` joins the fixed
 * runs with the generated ones for the units, and `fieldsOf` flattens them into single fields. The
 * order of the runs is the order of writing, so a column's place in these lists matters as much as
 * its statement number.
 */
#include "subject_register/fields.h"

#include "foundation/parts.h"
#include "foundation/rated_items.h"
#include "foundation/text.h"

namespace quillery::subject_register {

namespace {

/// Neighbouring columns of one page, kind and statement.
struct Run {
    int statement;
    Page page;
    Kind kind;
    QStringList columns;
};

// These two move together: a variant shows both on the page named by its `testsPage`.
const QStringList kTests{"PreTest", "PostTest"};

// Replaces each part by its sub-part columns, keeping the order of the parts; an empty list gives
// an empty list.
QStringList subPartsOf(const QStringList& parts)
{
    QStringList columns;
    for (const QString& part : parts)
        columns << subPartColumns(part);
    return columns;
}

QList<Run> unitRuns()
{
    using enum Kind;
    constexpr std::pair<const char*, Kind> kFamilies[] = {{"UN", Line},     {"UI", Line}, {"UH", UnitHours},
                                                          {"UM", UnitMark}, {"UW", Line}, {"US", Flag}};
    QList<Run> runs;
    // The runs go unit by unit, and within a unit in the order of the families. The first half of
    // the units is written by statement 2 and the rest by 3: if there were 10 units, 1 to 5 would
    // go to 2, and 6 to 10 to 3.
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        for (const auto& [family, kind] : kFamilies)
            runs << Run{unit <= kUnitCount / 2 ? 2 : 3, Page::Scheme, kind, {family + ZStr(unit, 2)}};
    }
    return runs;
}

QList<Run> runsOf(const RegisterVariant& variant)
{
    using enum Kind;
    using enum Page;
    // For a page without the tests this gives no columns, and a run without columns yields no
    // field. So the tests land in statement 3 or in statement 4, never in both.
    const auto testsOn = [&](Page page) { return variant.testsPage == page ? kTests : QStringList(); };
    const QList<Run> subject{
        {1, Subject, TermHours, {"SubjectHours"}},
        {1, Subject, Hours, {"WeekHours"}},
        {1, Subject, TermHours, {"LectureHours"}},
        {1, Subject, Hours, {"AbsentHours"}},
        {1, Subject, Line, {"SubContentList", "StandardList"}},
        {1, Subject, Paragraphs, {"IndicatorList"}},
    };
    // Starts at statement 3 because the second half of the units has opened it; these marks join
    // the same statement.
    const QList<Run> afterUnits{
        {3, Scheme, FullMark, {"UNITMARK", "MIDTERMMARK", "FINALMARK", "TOTALMARK"}},
        {3, Scheme, FullMark, testsOn(Scheme)},
        {4, Maxima, FullMark, numbered("QM", kCharacteristicCount) << "QualityMark"},
        {4, Maxima, FullMark, numbered("LM", kLiteracyItemCount) << "LiteratureMark"},
        {4, Maxima, Status, {"QualityStatus", "LiteratureStatus", "DecisionStatus"}},
        {4, Maxima, Flag, numbered("QS", kCharacteristicCount) + numbered("LS", kLiteracyItemCount)},
        {4, Maxima, FullMark, testsOn(Maxima)},
        {5, Descriptions, Paragraphs, {"UnitDescription", "SubjectDescription", "ObjectDescription"}},
        {5, Descriptions, Line, {"EnglCODE", "EnglTitles", "TeacCodeList"}},
        {6, UnitSubParts, FullMark, subPartsOf(unitColumns())},
        {7, PartSubParts, FullMark, subPartsOf(numbered("qm", kCharacteristicCount))},
        {8, PartSubParts, FullMark, subPartsOf(numbered("Lm", kLiteracyItemCount))},
        {9, PartSubParts, FullMark, subPartsOf({"UnitMark", "MidtermMark", "FinalMark"})},
        {9, PartSubParts, FullMark, subPartsOf(testsOn(Scheme))},
    };
    // Joined in this order, the statement numbers never fall from one field to the next.
    return subject + unitRuns() + afterUnits;
}

} // namespace

std::vector<Field> fieldsOf(const RegisterVariant& variant)
{
    std::vector<Field> fields;
    for (const Run& run : runsOf(variant)) {
        for (const QString& column : run.columns)
            fields.push_back({column, run.page, run.kind, run.statement});
    }
    return fields;
}

} // namespace quillery::subject_register
