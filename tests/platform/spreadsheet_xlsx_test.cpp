/*
 * Exercises Worksheet by opening or building a workbook, setting cells, saving, and comparing what
 * this code, LibreOffice and openpyxl then read. Hand-made sheets reach it as zip entries:
 * withSheet swaps parts of the mark template, and withRows wraps bare rows and zips the result for
 * fromBytes. The fixture shares one path, so a saved file is there for the Python scripts and the
 * LibreOffice conversion. Further tests cover refused input and the match between the installed
 * templates and their generator.
 */
#include "platform/files.h"
#include "platform/spreadsheet/worksheet.h"
#include "support/other_programs.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillery {
namespace {

using testing::HasSubstr;

const QString kTemplates = QUILLERY_RESOURCES "/DataBase/";
const QString kMarkTemplate = "XXXXXXX-UMXX-XXX.XLSX";
const QString kCharacteristicsTemplate = "XXXXXXX-QMXX-XXX.XLSX";
const QString kSheetPart = "xl/worksheets/sheet1.xml";
const QString kWorkbookLinks = "xl/_rels/workbook.xml.rels";

CellAddress at(const QString& name)
{
    return CellAddress::parse(name).value();
}

ZipEntries entriesOf(const QString& path)
{
    return *unzipped(*readFile(path));
}

/// The mark template with another sheet in place of its own.
ZipEntries withSheet(const QByteArray& sheet, const QByteArray& sharedStrings = "<sst/>")
{
    ZipEntries entries = entriesOf(kTemplates + kMarkTemplate);
    entries[kSheetPart] = sheet;
    entries["xl/texts.xml"] = sharedStrings;
    // The shared texts stand under an unusual name that this relationship gives, so a reader has
    // to follow the links instead of assuming a path.
    entries[kWorkbookLinks].replace("</Relationships>",
                                    R"(<Relationship Type="a/sharedStrings" Target="/xl/texts.xml"/></Relationships>)");
    return entries;
}

// The prologue goes before the root element, the one place where XML allows a document type.
QByteArray withRows(const QByteArray& rows, const QByteArray& prologue = {})
{
    return *zipped(withSheet(prologue + "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"));
}

class Xlsx : public testing::Test {
protected:
    QString python(const QString& script) const
    {
        // The path arrives in the script as sys.argv[1]; UTF-8 mode keeps Thai output independent
        // of the locale.
        return test::outputOf("/usr/bin/python3", {"-Xutf8", "-c", "import openpyxl, sys\n" + script, path}).trimmed();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("ค21101-UM01-101.XLSX");
};

TEST_F(Xlsx, ValuesComeBackUnchangedAlsoThroughLibreOffice)
{
    // Several texts could be taken for something else: digits with leading zeros, a formula,
    // markup, the _xHHHH_ form that spreadsheets use as an escape, and a control character that
    // XML 1.0 cannot hold directly.
    const QVariantList values{"00101", "น้ำผึ้ง  ใจดี", " 1", "=1+1", "<a> & \"b\"", "_x0041_", "a\x01z",
                              "3.5",   0,           -1,   2.5,    QVariant(),    100};
    auto sheet = *Worksheet::open(kTemplates + kCharacteristicsTemplate, "Fennick");
    // Rows are set from the bottom up and with two columns free between values, so cells must be
    // inserted in order among existing ones.
    for (const int row : {700, 3, 1}) {
        for (int i = 0; i < values.size(); ++i)
            sheet.setCell({row, 3 * i + 1}, values[i]);
    }
    ASSERT_TRUE(sheet.saveAs(path));

    for (const QString& file : {path, test::resavedByLibreOffice(path, "xlsx")}) {
        const auto read = *Worksheet::open(file, "Fennick");
        for (const int row : {1, 3, 700}) {
            for (int i = 0; i < values.size(); ++i)
                EXPECT_EQ(read.cell({row, 3 * i + 1}), toSheetValue(values[i])) << qPrintable(file) << ' ' << i;
        }
        // Fixed addresses catch a shift that writing and reading by number would share: AE is
        // column 31, or 3 * 10 + 1, where values[10] is 2.5.
        EXPECT_EQ(read.cell(at("A3")), SheetValue("00101"));
        EXPECT_EQ(read.cell(at("AE3")), SheetValue(2.5));
        EXPECT_EQ(read.cell(at("AE2")), SheetValue("สรุป\nรวม"));
        EXPECT_EQ(read.cell(at("A4")), SheetValue());
    }
}

TEST_F(Xlsx, ASchoolsOwnTemplateKeepsItsLookFormulasAndOtherSheets)
{
    python(R"(
from openpyxl.styles import Font
book = openpyxl.Workbook()
book.active['A1'] = 'ปก'
sheet = book.create_sheet('Fennick')
sheet.column_dimensions['B'].width = 40
sheet.column_dimensions['B'].font = Font(size=21)
sheet.row_dimensions[5].font = Font(size=22)
sheet['B4'].font = Font(size=23)
sheet['C4'] = 'old'
sheet['D4'] = '=B4*2'
sheet.merge_cells('A1:C1')
book.save(sys.argv[1]))");
    auto sheet = *Worksheet::open(path, "Fennick");
    // B3 has no cell yet and takes the column's font, 21; B5 has a row font too, and its 22 wins;
    // B4 keeps its own 23.
    for (const char* name : {"B3", "B4", "B5", "E4"})
        sheet.setCell(at(name), 7);
    sheet.setCell(at("A4"), "=B4");
    sheet.setCell(at("C4"), {});
    ASSERT_TRUE(sheet.saveAs(path));

    EXPECT_EQ(python(R"(
book = openpyxl.load_workbook(sys.argv[1])
sheet = book['Fennick']
print(book.active['A1'].value, sheet.column_dimensions['B'].width, sheet.merged_cells, sheet['A4'].data_type,
      [sheet.cell(row, 2).font.size for row in (3, 4, 5)], [cell.value for cell in sheet[4]]))"),
              "ปก 40.0 A1:C1 s [21.0, 23.0, 22.0] ['=B4', 7, None, '=B4*2', 7]");
    EXPECT_EQ(Worksheet::open(test::resavedByLibreOffice(path, "xlsx"), "Fennick")->cell(at("D4")), SheetValue(14.0));
}

TEST_F(Xlsx, ReadsAndKeepsWhatOtherProgramsWrite)
{
    // Rows and cells without an address count on from the one before: the row after 9 is 10 and
    // the cell after C9 is D9. Shared text 1 joins its runs 00 and 101 and leaves out the phonetic
    // hint.
    const ZipEntries entries = withSheet(R"(<x:worksheet xmlns:x="urn:x"><x:sheetData>
        <x:row><x:c t="s"><x:v>1</x:v></x:c><x:c><x:v>1.5E1</x:v></x:c><x:c s="1"/></x:row>
        <x:row r="9"><x:c r="C9" t="inlineStr"><x:is><x:r><x:t>ก </x:t></x:r><x:r><x:t>ข</x:t></x:r></x:is></x:c>
          <x:c t="e"><x:v>#N/A</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c><x:c><x:f>1</x:f><x:v/></x:c></x:row>
        <x:row><x:c><x:f>B1</x:f><x:v>15</x:v></x:c><x:c t="str"><x:f>""</x:f><x:v/></x:c></x:row>
        </x:sheetData></x:worksheet>)",
                                         "<sst><si><t/></si><si><r><rPr><b/></rPr><t>00</t></r><r><t>101</t></r>"
                                         "<rPh><t>hint</t></rPh></si></sst>");
    auto sheet = *Worksheet::fromBytes(*zipped(entries), "FENNICK");
    EXPECT_EQ(sheet.cell(at("A10")), SheetValue(15.0));
    EXPECT_EQ(sheet.cell(at("B10")), SheetValue(""));

    // Row 5 has to go in between the unnumbered first row and row 9 without moving any cell.
    sheet.setCell(at("B5"), 4);
    const auto saved = *Worksheet::fromBytes(*sheet.toBytes(), "Fennick");
    const std::pair<const char*, SheetValue> cases[] = {
        {"A1", "00101"}, {"B1", 15.0},         {"C1", {}},           {"B5", 4.0},          {"A9", {}},
        {"C9", "ก ข"},   {"D9", OtherValue()}, {"E9", OtherValue()}, {"F9", OtherValue()},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(sheet.cell(at(name)), expected) << name;
        EXPECT_EQ(saved.cell(at(name)), expected) << name;
    }
    EXPECT_EQ(saved.cell(at("A10")), SheetValue(OtherValue())) << "a result that may be stale";
}

TEST_F(Xlsx, SavingDropsTheListOfFormulaCells)
{
    ZipEntries entries = entriesOf(kTemplates + kMarkTemplate);
    entries["xl/calcChain.xml"] = "<calcChain/>";
    entries[kWorkbookLinks].replace("</Relationships>",
                                    R"(<Relationship Type="a/calcChain" Target="calcChain.xml"/></Relationships>)");
    entries["[Content_Types].xml"].replace("</Types>", R"(<Override ContentType="a.calcChain+xml"/></Types>)");
    entries["xl/workbook.xml"].replace("</workbook>", "<calcPr/></workbook>");

    // The list is named in a part, a link and a content type; a leftover in any of the three would
    // fail the joined search.
    const ZipEntries saved = *unzipped(*Worksheet::fromBytes(*zipped(entries), "Fennick")->toBytes());
    EXPECT_FALSE(saved.values().join().contains("calcChain"));
    EXPECT_TRUE(saved["xl/workbook.xml"].contains(R"(<calcPr fullCalcOnLoad="1">)"));
}

TEST_F(Xlsx, ADamagedOrHostileFileIsAClearError)
{
    const QByteArray sound = withRows("");
    QByteArray wrongSum = sound;
    // Sixteen bytes into a central directory record stands the CRC-32, so one flipped bit leaves
    // intact data with a wrong checksum.
    wrongSum[wrongSum.indexOf("PK\1\2") + 16] ^= 1;
    // In the "too large" case the blanks alone use up kMostUnpackedBytes, so the markup around
    // them goes over it.
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"", "damaged"},
        {"00101,5\r\n", "damaged"},
        {sound.left(sound.size() / 2), "damaged"},
        {wrongSum, "damaged"},
        {*zipped({{"letter.txt", "text"}}), "not an XLSX"},
        {withRows(QByteArray(kMostUnpackedBytes, ' ')), "too large"},
        {withRows("&b;", R"(<!DOCTYPE w [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;">]>)"), "document type"},
        {withRows(QByteArray("<a>").repeated(100)), "nested"},
        {withRows("<row" + QByteArray(" a=''").repeated(5000) + "/>"), "not readable"},
        {withRows("<row>"), "cannot be read"},
        {*zipped(withSheet("<worksheet><sheetData><row/>")), "cannot be read"},
        {withRows(R"(<row r="2000000"/>)"), "row is out of place"},
        {withRows(R"(<row><c r="B1"/><c r="B1"/></row>)"), "cell is out of place"},
        {withRows(R"(<row><c t="s"><v>0</v></c></row>)"), "text of a cell is missing"},
    };
    for (const auto& c : cases) {
        const auto sheet = Worksheet::fromBytes(c.bytes, "Fennick");
        // The error is read only when there is no sheet, hence the fatal assertion.
        ASSERT_FALSE(sheet) << c.reason;
        EXPECT_THAT(sheet.error().text.toStdString(), HasSubstr(c.reason));
    }
    EXPECT_EQ(Worksheet::open(kTemplates + kMarkTemplate, "Other").error().text,
              "The workbook has no sheet \"Other\": " + kTemplates + kMarkTemplate);
}

TEST_F(Xlsx, TheInstalledTemplatesAreWhatTheGeneratorMakes)
{
    test::outputOf(QUILLERY_BIN "/make-templates", {folder.path()});
    // Unpacked entries are compared, since zip files with equal content may differ in their bytes.
    for (const QString& name : {kMarkTemplate, kCharacteristicsTemplate})
        EXPECT_TRUE(entriesOf(folder.filePath(name)) == entriesOf(kTemplates + name)) << qPrintable(name);
}

} // namespace
} // namespace quillery
