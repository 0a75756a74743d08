/*
 * Describes each page of marks as a `MarkSheet`: which columns to read, under which names, and
 * what to compute afterwards. The functions at the end build it from `sheetOfParts` or from plain
 * column lists and read no rows themselves. Where a sheet has a `finish`, it must run after the
 * rows are read, since it overwrites the computed columns through `rescale`, by the names that the
 * selection gave them.
 */
#include "reports/mark_sheets.h"

#include "foundation/parts.h"
#include "foundation/rated_items.h"
#include "foundation/text.h"

#include <algorithm>
#include <numeric>

namespace quillery::reports {

namespace {

constexpr int kUnitsOnAPage = 4;

const QStringList kTermParts{"UnitMark", "MidtermMark", "FinalMark"};

QString inSlot(const char* letter, int slot)
{
    return letter + QString::number(slot);
}

/// A part and its sub-parts from the pair of tables `table` and `table`2, as `name` and `name`1 to `name`5.
Selection partAs(const QString& table, const QString& part, const QString& name)
{
    Selection selection = selected(table + '2', subPartColumns(part));
    for (int index = 0; index < kSubPartCount; ++index)
        selection[index].as = name + QString::number(index + 1);
    return selection << Selected{table, part, name};
}

MarkSheet sheetOfParts(const QStringList& parts, const QStringList& captions)
{
    MarkSheet sheet{selected("SUBJECTS", {"Code"}), selected("TRANSCRIPTS", {"Code"}), captions};
    int slot = 0;
    for (const QString& part : parts) {
        ++slot;
        sheet.subjectColumns << partAs("SUBJECTS", part, inSlot("S", slot));
        // `M` and `N` start from the same stored mark. When `rescale` finds no full marks, `N`
        // thus still equals `M` and the slot shows no difference.
        sheet.pupilColumns << partAs("TRANSCRIPTS", part, inSlot("M", slot))
                           << Selected{"TRANSCRIPTS", part, inSlot("N", slot)};
    }
    return sheet;
}

// The same column names hold full marks in one table and a pupil's marks in the other, so one list
// can serve as both `marks` and `fullMarks` of a `Sum`.
void addOwnColumns(MarkSheet& sheet, const QStringList& columns)
{
    sheet.subjectColumns << selected("SUBJECTS", columns);
    sheet.pupilColumns << selected("TRANSCRIPTS", columns);
}

/// A mark that is made of others.
struct Sum {
    QStringList marks;
    QStringList fullMarks;
    QString target; ///< The full mark that it is rescaled to.
    QString result;
    /// Whether an absence counts only under a full mark.
    bool skipsUnusedAbsences = false;
};

/// Without any full marks there is nothing to rescale: the result stays as it is, and false is returned.
bool rescale(Table& pupils, const Row& aSj, const Sum& sum)
{
    const std::vector<int> fullMarks = fullMarksOf(aSj, sum.fullMarks);
    if (std::reduce(fullMarks.begin(), fullMarks.end()) <= 0)
        return false;
    const int target = aSj.integer(sum.target).value_or(0);
    for (Row& pupil : pupils) {
        std::vector<Mark> marks = marksOf(pupil, sum.marks);
        // Turns an absence in a part without a full mark into an empty mark before `scaledMark`
        // sees it. An empty mark also compares as below 0, and resetting it changes nothing.
        for (size_t index = 0; sum.skipsUnusedAbsences && index < marks.size(); ++index) {
            if (fullMarks[index] <= 0 && marks[index] < 0)
                marks[index].reset();
        }
        pupil.set(sum.result, toVariant(scaledMark(marks, fullMarks, target)));
    }
    return true;
}

Sum ofSubParts(int slot)
{
    return {numbered(inSlot("M", slot), kSubPartCount), numbered(inSlot("S", slot), kSubPartCount), inSlot("S", slot),
            inSlot("N", slot)};
}

// The comparison must follow `rescale`, which fills `N`. One pupil is enough to mark a slot, and
// an empty mark differs from a 0.
void finishUnits(Report& report, const Row& aSj)
{
    for (int slot = 1; slot <= kUnitsOnAPage; ++slot) {
        rescale(report.rows, aSj, ofSubParts(slot));
        report.variables[inSlot("differs", slot)] = std::ranges::any_of(report.rows, [slot](const Row& pupil) {
            return pupil.integer(inSlot("M", slot)) != pupil.integer(inSlot("N", slot));
        });
    }
}

void finishTotals(Report& report, const Row& aSj)
{
    // The units decide `N1` once their full marks add up to more than 0. The sub-parts of slot 1
    // are used only otherwise, so they cannot overwrite that result.
    const bool fromUnits = rescale(report.rows, aSj, {unitColumns(), unitColumns(), "S1", "N1", true});
    report.variables["fromUnits"] = fromUnits;
    if (!fromUnits)
        rescale(report.rows, aSj, ofSubParts(1));
    rescale(report.rows, aSj, ofSubParts(2));
    rescale(report.rows, aSj, ofSubParts(3));
    // The total is made of the stored part marks, not of `N1` to `N3`.
    rescale(report.rows, aSj, {kTermParts, kTermParts, "TotalMark", "TotalMarkX"});
}

} // namespace

// From unit 5, slots 1 to 4 hold units 5 to 8. Four units must remain from `firstUnit` on, as the
// loop and `finishUnits` count four slots regardless.
MarkSheet unitSheet(int firstUnit)
{
    MarkSheet sheet = sheetOfParts(unitColumns().mid(firstUnit - 1, kUnitsOnAPage), {});
    for (int slot = 1; slot <= kUnitsOnAPage; ++slot) {
        const int unit = firstUnit + slot - 1;
        sheet.captions << "หน่วยการเรียนที่ " + QString::number(unit);
        sheet.subjectColumns << Selected{"SUBJECTS", "UN" + ZStr(unit, 2), inSlot("Name", slot)};
    }
    sheet.finish = finishUnits;
    sheet.quotesSubjectRead = false;
    return sheet;
}

MarkSheet totalsSheet()
{
    MarkSheet sheet = sheetOfParts(kTermParts, {"คะแนนหน่วยการเรียนรู้", "คะแนนกลางภาค", "คะแนนปลายภาค"});
    addOwnColumns(sheet, kTermParts + unitColumns() << "TotalMark");
    // Starts as the stored total, which remains if the term parts have no full marks.
    sheet.pupilColumns << Selected{"TRANSCRIPTS", "TotalMark", "TotalMarkX"}
                       << selected("TRANSCRIPTS", {"Grade", "Exam_Grade", "Repeat_Grade"});
    sheet.finish = finishTotals;
    sheet.quotesPupilRead = true;
    return sheet;
}

MarkSheet prePostTestSheet()
{
    const QStringList tests{"PreTest", "PostTest"};
    MarkSheet sheet = sheetOfParts(tests, {"คะแนนก่อนเรียน", "คะแนนหลังเรียน"});
    addOwnColumns(sheet, tests);
    sheet.quotesPupilRead = true;
    return sheet;
}

MarkSheet characteristicsSheet()
{
    const QStringList levels = numbered("QM", kCharacteristicCount);
    MarkSheet sheet{selected("SUBJECTS", QStringList{"Code", "QualityStatus"} + numbered("QS", kCharacteristicCount)),
                    selected("TRANSCRIPTS", QStringList{"Code", "QGrade"} + levels)};
    // Each characteristic has its own number of sub-items, and only that many columns are read.
    // The number must not exceed what `subPartColumns` gives.
    for (int index = 0; index < kCharacteristicCount; ++index)
        sheet.pupilColumns << selected("TRANSCRIPTS2", subPartColumns(levels[index]).first(kSubItemCounts[index]));
    return sheet;
}

MarkSheet literacySheet()
{
    return {selected("SUBJECTS", QStringList{"Code"} + numbered("LS", kLiteracyItemCount)),
            selected("TRANSCRIPTS", QStringList{"Code", "LGrade"} + numbered("LM", kLiteracyItemCount))};
}

} // namespace quillery::reports
