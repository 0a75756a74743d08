#pragma once

#include "platform/result.h"
#include "platform/spreadsheet/cell.h"
#include "platform/spreadsheet/workbook_parts.h"
#include "platform/spreadsheet/zip_archive.h"

namespace quillery {

/// One named sheet of an XLSX workbook, read whole into memory together with the rest of its file.
class Worksheet {
public:
    /// Fails for a file that is missing, damaged or too large, or that has no such sheet.
    static Result<Worksheet> open(const QString& path, const QString& sheetName);
    static Result<Worksheet> fromBytes(const QByteArray& workbook, const QString& sheetName);

    /// For a formula, the result that is stored with it.
    SheetValue cell(CellAddress address) const;
    /// Writes `toSheetValue(value)` and leaves the cell's look as it is. An address off the sheet throws.
    void setCell(CellAddress address, const QVariant& value);

    /// The whole workbook: its other sheets, styles, widths and pictures as they were.
    Result<QByteArray> toBytes() const;
    /// On failure a file that stood at `path` stays as it was.
    Status saveAs(const QString& path) const;

private:
    Worksheet(ZipEntries entries, WorkbookParts parts, Cells cells);

    ZipEntries m_entries;
    WorkbookParts m_parts;
    Cells m_stored;
    Cells m_changes;
};

} // namespace quillery
