// make-templates DIR: writes the two mark spreadsheet templates. After a change here, run it on resources/DataBase.

#include "foundation/rated_items.h"
#include "platform/files.h"
#include "platform/spreadsheet/worksheet.h"
#include "platform/spreadsheet/xml_part.h"

#include <QTextStream>

#include <vector>

namespace {

using namespace quillery;

// Names the sheet in the workbook part and finds it again in `writeTemplate`. It also stands
// unquoted in the print titles' reference, so it must not contain spaces.
constexpr auto kSheetName = "Fennick";
// The XML below relies on this row too: `emptySheet` makes two rows and freezes both, and the
// print titles are `$1:$2`.
constexpr int kHeadingRow = 2;

const QString kFormats = "http://schemas.openxmlformats.org/";
const QString kSheetNamespace = kFormats + "spreadsheetml/2006/main";
const QString kRelationshipNamespace = kFormats + "officeDocument/2006/relationships";

/// In the order of `cellXfs` below.
enum Style { kPlain, kTitle, kHeading, kId, kName, kValue, kSummary };

struct Column {
    QString heading;
    int width; ///< In characters.
    Style style;
};
using Columns = std::vector<Column>;

// `emptySheet` freezes exactly these four, A to D; another column here needs `xSplit` and
// `topLeftCell` changed too.
Columns pupilColumns()
{
    return {{"เลขประจำตัว", 13, kId}, {"ชื่อ-นามสกุล", 32, kName}, {"ห้อง", 7, kValue}, {"เลขที่", 7, kValue}};
}

Columns markColumns()
{
    // Wide enough for the headings that the totals form writes over these.
    constexpr int kWidth = 15;
    Columns columns = pupilColumns();
    for (int part = 1; part <= 5; ++part)
        columns.push_back({QString("ส่วนที่ %1").arg(part), kWidth, kValue});
    columns.push_back({"รวม", kWidth, kSummary});
    return columns;
}

// Each count in `kSubItemCounts` gives that many item columns and then a summary: a second count
// of 3 would give 2.1, 2.2, 2.3 and the summary of 2. The line breaks in the headings rely on
// `wrapText` in the heading format.
Columns characteristicColumns()
{
    Columns columns = pupilColumns();
    int characteristic = 0;
    for (const int items : kSubItemCounts) {
        ++characteristic;
        for (int item = 1; item <= items; ++item)
            columns.push_back({QString("ข้อ\n%1.%2").arg(characteristic).arg(item), 5, kValue});
        columns.push_back({QString("สรุป\nข้อ %1").arg(characteristic), 7, kSummary});
    }
    columns.push_back({"สรุป\nรวม", 7, kSummary});
    return columns;
}

// The part names must be those zipped in `writeTemplate`, with a leading slash. A part without an
// override would count as plain `application/xml`.
QByteArray contentTypes()
{
    return xmlPart(QString(R"(<Types xmlns="%1package/2006/content-types">
<Default Extension="rels" ContentType="%2-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="%2-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="%2-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/styles.xml" ContentType="%2-officedocument.spreadsheetml.styles+xml"/>
</Types>)")
                       .arg(kFormats, "application/vnd.openxmlformats"));
}

/// Each relationship's kind serves as its id too.
QByteArray relationships(std::initializer_list<std::pair<QString, QString>> targetsByKind)
{
    QString list;
    // Kind `styles` becomes the id `styles` and a type ending in `/relationships/styles`. Ids must
    // be unique within a part, so one call cannot list a kind twice.
    for (const auto& [kind, target] : targetsByKind)
        list +=
            QString(R"(<Relationship Id="%1" Type="%2/%1" Target="%3"/>)").arg(kind, kRelationshipNamespace, target);
    return xmlPart(
        QString(R"(<Relationships xmlns="%1package/2006/relationships">%2</Relationships>)").arg(kFormats, list));
}

// `r:id` must be the kind that `writeTemplate` gives the sheet's relationship. The defined name
// repeats rows 1 and 2 on each printed page; its `localSheetId` counts sheets from 0.
QByteArray workbook()
{
    return xmlPart(QString(R"(<workbook xmlns="%1" xmlns:r="%2">
<bookViews><workbookView/></bookViews>
<sheets><sheet name="%3" sheetId="1" r:id="worksheet"/></sheets>
<definedNames><definedName name="_xlnm.Print_Titles" localSheetId="0">%3!$1:$2</definedName></definedNames>
</workbook>)")
                       .arg(kSheetNamespace, kRelationshipNamespace, kSheetName));
}

// Font, fill and border are positions in the lists that `styles` writes, while `numberFormat` is a
// built-in format's id. `alignment` is pasted in as ready-made attributes and may be empty.
QString cellFormat(int numberFormat, int font, int fill, int border, const QString& alignment)
{
    return QString(R"(<xf numFmtId="%1" fontId="%2" fillId="%3" borderId="%4" xfId="0" applyNumberFormat="1" )"
                   R"(applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1">)"
                   R"(<alignment vertical="center" %5/></xf>)")
        .arg(numberFormat)
        .arg(font)
        .arg(fill)
        .arg(border)
        .arg(alignment);
}

QByteArray styles()
{
    enum { kGeneral = 0, kText = 49 }; // As text, an ID that is typed in keeps its leading zeros.
    enum { kNormal, kBold, kLarge };
    // Position 1 is skipped because spreadsheet programs reserve the first two fills, none and
    // `gray125`; other colours start at 2.
    enum { kNoFill = 0, kBlue = 2, kGrey = 3 };
    enum { kNoBorder, kBoxed };
    const QString centred = R"(horizontal="center")";
    // One entry for each `Style`, in its order: plain, title, heading, id, name, value, summary.
    // Cells refer to a format by position, so a new one must go in the same place in both, and the
    // count of `cellXfs` must follow.
    const QString formats =
        cellFormat(kGeneral, kNormal, kNoFill, kNoBorder, {}) + cellFormat(kGeneral, kLarge, kNoFill, kNoBorder, {})
        + cellFormat(kGeneral, kBold, kBlue, kBoxed, centred + R"( wrapText="1")")
        + cellFormat(kText, kNormal, kNoFill, kBoxed, centred)
        + cellFormat(kGeneral, kNormal, kNoFill, kBoxed, R"(horizontal="left" indent="1")")
        + cellFormat(kGeneral, kNormal, kNoFill, kBoxed, centred) + cellFormat(kGeneral, kBold, kGrey, kBoxed, centred);
    // The schema fixes this order of the sides.
    QString box;
    for (const char* side : {"left", "right", "top", "bottom"})
        box += QString(R"(<%1 style="thin"><color rgb="FFB4BCC8"/></%1>)").arg(side);

    return xmlPart(QString(R"(<styleSheet xmlns="%1">
<fonts count="3">
<font><sz val="10"/>%2</font><font><b/><sz val="10"/>%2</font><font><b/><sz val="12"/>%2</font>
</fonts>
<fills count="4">
<fill><patternFill patternType="none"/></fill>
<fill><patternFill patternType="gray125"/></fill>
<fill><patternFill patternType="solid"><fgColor rgb="FFDCE6F4"/></patternFill></fill>
<fill><patternFill patternType="solid"><fgColor rgb="FFF3F5F8"/></patternFill></fill>
</fills>
<borders count="2"><border><left/><right/><top/><bottom/></border><border>%3</border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="7">%4</cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>)")
                       .arg(kSheetNamespace, R"(<name val="Tahoma"/><charset val="222"/>)", box, formats));
}

/// The look without the words. The title, the headings and each pupil's name stay in view while the marks scroll.
QByteArray emptySheet(const Columns& columns)
{
    QString widths;
    QString titleCells;
    QString headingCells;
    int number = 0;
    for (const Column& column : columns) {
        // `min` equals `max`, so an entry covers a single column, counted from 1. Its style holds
        // for cells that do not exist yet, which gives the empty rows below the headings their
        // borders and text format.
        widths += QString(R"(<col min="%1" max="%1" width="%2" style="%3" customWidth="1"/>)")
                      .arg(++number)
                      .arg(column.width)
                      .arg(column.style);
        // A cell without a reference takes the next place in its row, so every column needs one
        // here.
        titleCells += QString(R"(<c s="%1"/>)").arg(kTitle);
        headingCells += QString(R"(<c s="%1"/>)").arg(kHeading);
    }
    return xmlPart(QString(R"(<worksheet xmlns="%1">
<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>
<sheetViews><sheetView tabSelected="1" workbookViewId="0">
<pane xSplit="4" ySplit="2" topLeftCell="E3" activePane="bottomRight" state="frozen"/>
<selection pane="bottomRight" activeCell="E3" sqref="E3"/>
</sheetView></sheetViews>
<sheetFormatPr defaultRowHeight="20" customHeight="1"/>
<cols>%2</cols>
<sheetData><row ht="30" customHeight="1">%3</row><row ht="38" customHeight="1">%4</row></sheetData>
<printOptions horizontalCentered="1"/>
<pageMargins left="0.5" right="0.5" top="0.6" bottom="0.6" header="0.3" footer="0.3"/>
<pageSetup paperSize="9" orientation="landscape" fitToHeight="0"/>
</worksheet>)")
                       .arg(kSheetNamespace, widths, titleCells, headingCells));
}

// Works in two passes: the parts are zipped into a workbook without words, then that is opened as
// a `Worksheet`, given its headings and saved. Relationship targets are relative to the folder
// that holds `_rels`, hence `xl/workbook.xml` from the root but `styles.xml` from within `xl`.
Status writeTemplate(const QString& path, const Columns& columns)
{
    const auto empty = zipped({
        {"[Content_Types].xml", contentTypes()},
        {"_rels/.rels", relationships({{"officeDocument", "xl/workbook.xml"}})},
        {"xl/_rels/workbook.xml.rels",
         relationships({{"worksheet", "worksheets/sheet1.xml"}, {"styles", "styles.xml"}})},
        {"xl/workbook.xml", workbook()},
        {"xl/styles.xml", styles()},
        {"xl/worksheets/sheet1.xml", emptySheet(columns)},
    });
    if (!empty)
        return empty.error();
    auto sheet = Worksheet::fromBytes(*empty, kSheetName);
    if (!sheet)
        return sheet.error();
    int number = 0;
    for (const Column& column : columns)
        sheet->setCell({kHeadingRow, ++number}, column.heading);
    return sheet->saveAs(path);
}

} // namespace

// Returns 2 for a wrong number of arguments and 1 at the first template that fails; one written
// before it stays in place.
int main(int argc, char** argv)
{
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "Usage: make-templates DIR\n";
        return 2;
    }
    for (const auto& [name, columns] : {std::pair{"XXXXXXX-UMXX-XXX.XLSX", markColumns()},
                                        std::pair{"XXXXXXX-QMXX-XXX.XLSX", characteristicColumns()}}) {
        if (const Status written = writeTemplate(pathIn(QString::fromLocal8Bit(argv[1]), {name}), columns); !written) {
            errors << written.error().text << '\n';
            return 1;
        }
    }
    return 0;
}
