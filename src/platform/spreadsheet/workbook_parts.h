#pragma once

#include "platform/result.h"
#include "platform/spreadsheet/zip_archive.h"

namespace quillery {

/// Where a workbook keeps what one of its sheets needs: names of entries of its archive.
struct WorkbookParts {
    QString workbook;
    QString sheet;
    QString sharedStrings;    ///< Empty when there are none.
    QString calculationChain; ///< Likewise.
};

/// The sheet's name is matched without regard to case, as spreadsheet programs do.
Result<WorkbookParts> findParts(const ZipEntries& entries, const QString& sheetName);

/// Has the program that opens the workbook compute it anew. The list of its formula cells is dropped: it is rebuilt
/// when missing, but counts as damage when it names a cell whose formula was overwritten.
Status requestRecalculation(ZipEntries& entries, const WorkbookParts& parts);

} // namespace quillery
