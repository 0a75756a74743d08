/*
 * Runs workbooks through import and export. An input is either a whole workbook or its parts in
 * one joined text, which are zipped and then take the same path. The functions that fill a
 * workbook make the first inputs, so that mutation starts from cells with marks in them.
 */
#include "exchange/mark_sheet.h"
#include "fuzz/inputs.h"
#include "fuzz/readers.h"
#include "platform/spreadsheet/worksheet.h"

namespace quillery::fuzz {

using namespace exchange;

namespace {

/// Stands after each name and each part. XML cannot hold it.
constexpr char kSeparator = '\f';

void importInto(const Worksheet& worksheet, const MarkSheet& sheet)
{
    // One column for each reader of the sheet, so that every value read has a place.
    const auto grid = emptyGrid(static_cast<int>(sheet.readers.size()));
    PupilModel* const pages[] = {grid.get()};
    readMarks(worksheet, sheet, pages);
}

/// A school may put its own workbook in place of a template.
Result<QByteArray> exportedInto(Worksheet worksheet)
{
    // A number, an empty cell and a text, so that each kind of value is written.
    const auto grid = emptyGrid(3);
    grid->editRows([](PupilRow& row) { row.values = {Cell(2), Cell(), Cell(QString("ร"))}; });
    PupilModel* const pages[] = {grid.get()};
    writeMarks(worksheet, markSheet(kTotalsSheet), "Title", pages);
    return worksheet.toBytes();
}

} // namespace

void readWorkbook(const QByteArray& bytes)
{
    const auto worksheet = Worksheet::fromBytes(bytes, kWorksheetName);
    if (!worksheet)
        return;
    for (const QString& name : {kTotalsSheet, kQualitySheet, kLiteracySheet})
        importInto(*worksheet, markSheet(name));

    // A workbook that the export refuses is no finding, but one that it accepts must open again.
    // The cell checked holds the 2 that exportedInto() gives the first pupil.
    if (const auto exported = exportedInto(*worksheet)) {
        const auto written = Worksheet::fromBytes(*exported, kWorksheetName);
        require(bool(written), "an exported workbook opens");
        require(written->cell({3, 5}) == SheetValue(2.0), "an exported mark is in its cell");
    }
}

QByteArray filledWorkbook(const QByteArray& emptyWorkbook)
{
    return *exportedInto(*Worksheet::fromBytes(emptyWorkbook, kWorksheetName));
}

void readWorkbookParts(const QByteArray& bytes)
{
    const QByteArrayList pieces = bytes.split(kSeparator);
    ZipEntries entries;
    // Names and parts alternate. "a", "X", "b", "Y", each followed by the separator, split into
    // five pieces: two entries and an empty rest, which the bound skips, as it does a name without
    // a part.
    for (qsizetype name = 0; name + 1 < pieces.size(); name += 2)
        entries.insert(QString::fromUtf8(pieces[name]), pieces[name + 1]);
    if (const auto workbook = zipped(entries))
        readWorkbook(*workbook);
}

QByteArray filledWorkbookParts(const QByteArray& emptyWorkbook)
{
    ZipEntries entries = *unzipped(filledWorkbook(emptyWorkbook));
    // It is only ever copied, so mutations in it are wasted.
    entries.remove("xl/styles.xml");
    QByteArray joined;
    // The separator also follows the last part, as readWorkbookParts() expects.
    for (const auto& [name, part] : entries.asKeyValueRange())
        joined += name.toUtf8() + kSeparator + part + kSeparator;
    return joined;
}

} // namespace quillery::fuzz
