/*
 * Turns the numbered unit columns of one subject row into printable lines and compares the units'
 * summed hours and full marks with the totals stored for the subject.
 */
#include "reports/evaluation_plan.h"

#include "foundation/marks.h"
#include "foundation/text.h"

namespace quillery::reports {

EvaluationPlan evaluationPlan(const Row& subject)
{
    Table lines({"Col1", "Col2", "Col3", "Col4", "Col5", "Col6", "Unit"});
    double allHours = 0;
    double allMarks = 0;
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        const auto text = [&](const char* family) { return xTrim(subject.text(family + ZStr(unit, 2))); };
        const auto number = [&](const char* family) { return subject.number(family + ZStr(unit, 2)).value_or(0); };
        const double hours = number("UH");
        const double fullMark = number("UM");
        allHours += hours;
        allMarks += fullMark;
        // A unit is left out only when it has no texts, hours or full mark, so `Unit` can have
        // gaps. A set `US` alone does not keep it.
        if (xEmpty(QString(text("UN") + text("UI") + text("UW"))) && hours == 0 && fullMark == 0)
            continue;
        lines.append({text("UN"), text("UI"), nNullTrim(hours), nNullTrim(fullMark), text("UW"),
                      number("US") == 1 ? "ใช้" : "", unit});
    }
    // A missing total counts as 0, like a missing unit value.
    return {lines, allHours != subject.number("LectureHours").value_or(0),
            allMarks != subject.number("UnitMark").value_or(0)};
}

} // namespace quillery::reports
