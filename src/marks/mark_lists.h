#pragma once

#include "foundation/grades.h"
#include "marks/part.h"
#include "task_form/list_print.h"

// What each printed list of marks reads, and what it computes for its layout.
namespace quillery::marks {

/// One part with its sub-parts. `UMQQ` is the part's mark summed afresh, beside the stored `UMYY`.
ListPrint singlePartList(const Part& part);

/// The twenty unit marks and their total.
ListPrint allUnitsList();

/// The three parts with all their sub-parts, for every teacher's pupils. Its columns `UM01` to `UM21` are no units.
/// `TotalMark` is summed afresh from the parts; `GradeQQ` is the grade of the stored total.
ListPrint totalsDetailList(const GradeTable& atabgrade);

/// The three parts, the total and the grade, for every teacher's pupils. `TotalMarkQQ` is summed afresh.
ListPrint totalsSummaryList(const GradeTable& atabgrade);

/// Turns a list into its English twin. `partName` ends its heading.
ListPrint inEnglish(ListPrint list, const Session& session, const QString& partName);

} // namespace quillery::marks
