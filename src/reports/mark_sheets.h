#pragma once

#include "platform/report/report.h"
#include "task_form/class_store.h"

#include <functional>

// The pages that list marks or ratings under the subject's full marks. On a page of marks each part has a slot, 1 to
// 4: `S11` to `S15` and `S1` are the first one's full marks, `M11` to `M15` and `M1` a pupil's stored marks, and `N1`
// the mark that follows from the sub-parts.
namespace quillery::reports {

struct MarkSheet {
    Selection subjectColumns; ///< The cursor `aSj`.
    Selection pupilColumns;   ///< The rows.
    QStringList captions;     ///< `unit1` and on.
    /// Fills what is computed, once the rows are read.
    std::function<void(Report& report, const Row& aSj)> finish;
    /// Whether the box for a failed read shows the statement.
    bool quotesSubjectRead = true;
    bool quotesPupilRead = false;
};

/// Four units, from `firstUnit`. `differs1` to `differs4` say whether any stored mark is not the computed one.
MarkSheet unitSheet(int firstUnit);
/// The units' part, midterm, final, total and grades. `fromUnits` says whether `N1` follows from the twenty units, and
/// not from the part's own sub-parts.
MarkSheet totalsSheet();
MarkSheet prePostTestSheet();
MarkSheet characteristicsSheet();
MarkSheet literacySheet();

} // namespace quillery::reports
