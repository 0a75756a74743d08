/*
 * Holds a workbook's unpacked entries together with the cells of one sheet, and lays edits over
 * the stored cells. Opening unpacks, locates the parts, reads the shared strings and then the
 * cells that refer to them, stopping at the first error. `setCell` touches only `m_changes`; the
 * entries and stored cells stay as they were read. Saving merges the changes into a copy, so it
 * can be repeated and followed by more edits.
 */
#include "platform/spreadsheet/worksheet.h"

#include "platform/files.h"
#include "platform/spreadsheet/sheet_xml.h"

#include <QFileInfo>

#include <stdexcept>

namespace quillery {

Worksheet::Worksheet(ZipEntries entries, WorkbookParts parts, Cells cells)
    : m_entries(std::move(entries)), m_parts(std::move(parts)), m_stored(std::move(cells))
{
}

Result<Worksheet> Worksheet::open(const QString& path, const QString& sheetName)
{
    // Checked before the file is read into memory. A missing file has size 0 here and goes on to
    // `readFile`.
    if (QFileInfo(path).size() > kMostUnpackedBytes)
        return Error{"The workbook is too large: " + path};
    const auto bytes = readFile(path);
    if (!bytes)
        return bytes.error();
    auto sheet = fromBytes(*bytes, sheetName);
    if (!sheet)
        return Error{sheet.error().text + ": " + path};
    return sheet;
}

Result<Worksheet> Worksheet::fromBytes(const QByteArray& workbook, const QString& sheetName)
{
    const auto entries = unzipped(workbook);
    if (!entries)
        return entries.error();
    const auto parts = findParts(*entries, sheetName);
    if (!parts)
        return parts.error();
    // A workbook need not have shared strings; its cells are then read against an empty list.
    const auto strings = entries->contains(parts->sharedStrings)
                             ? readSharedStrings(entries->value(parts->sharedStrings))
                             : QStringList();
    if (!strings)
        return strings.error();
    auto cells = readCells(entries->value(parts->sheet), *strings);
    if (!cells)
        return cells.error();
    return Worksheet(*entries, *parts, std::move(*cells));
}

SheetValue Worksheet::cell(CellAddress address) const
{
    // Changes are searched first, so even an empty value set there hides the stored one.
    for (const Cells* cells : {&m_changes, &m_stored}) {
        if (const auto found = cells->find(address); found != cells->end())
            return found->second;
    }
    return {};
}

void Worksheet::setCell(CellAddress address, const QVariant& value)
{
    if (!address.isValid())
        throw std::out_of_range("The cell lies outside the sheet.");
    // The end is only a hint: cells set in ascending order go in quickly, others still find their
    // place.
    m_changes.insert_or_assign(m_changes.end(), address, toSheetValue(value));
}

Result<QByteArray> Worksheet::toBytes() const
{
    const auto sheet = withCells(m_entries[m_parts.sheet], m_changes);
    if (!sheet)
        return sheet.error();
    ZipEntries entries = m_entries;
    entries[m_parts.sheet] = *sheet;
    if (const Status requested = requestRecalculation(entries, m_parts); !requested)
        return requested.error();
    return zipped(entries);
}

Status Worksheet::saveAs(const QString& path) const
{
    const auto bytes = toBytes();
    if (!bytes)
        return bytes.error();
    // The archive is complete in memory before the file at `path` is touched.
    return replaceFile(path, *bytes);
}

} // namespace quillery
