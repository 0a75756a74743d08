#pragma once

#include "platform/result.h"
#include "platform/table.h"

namespace quillery {

/// Saves a table as a binary XLS workbook of one sheet: the column names in row 1, then its rows, each value as
/// `toSheetValue` gives it. A table that the format cannot hold is an error, never cut short. On failure a file that
/// stood at `path` stays as it was.
Status writeXls(const QString& path, const Table& table);

} // namespace quillery
