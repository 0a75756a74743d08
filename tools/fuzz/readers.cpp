/*
 * Holds the table in which the fuzz program finds a reader by its name, and the check through
 * which readers report a finding.
 */
#include "fuzz/readers.h"

namespace quillery::fuzz {

std::span<const Reader> readers()
{
    // Static, because callers keep pointers into it after the call.
    static const Reader table[] = {
        {"marks", "marks*.csv", readMarkFile},
        {"scanner", "*TEST.CSV", readScannerFile},
        {"answers", "*_*.TXT", readAnswerFile},
        {"absences", "Absent.Txt", readAbsences},
        {"periods", "TimePeriod.Txt", readPeriodTimes},
        {"screening", "*Q*.TXT", readQuestionnaires},
        {"advisors", "advisors.txt", readAdvisors},
        {"xlsx", "*.XLSX", readWorkbook, filledWorkbook},
        {"xlsx-parts", "*.XLSX", readWorkbookParts, filledWorkbookParts},
        {"layouts", "*.layout", printLayout},
    };
    return table;
}

void require(bool holds, const char* promise)
{
    // qFatal aborts the process, which libFuzzer takes as a crash and saves the input.
    if (!holds)
        qFatal("Broken promise: %s", promise);
}

} // namespace quillery::fuzz
