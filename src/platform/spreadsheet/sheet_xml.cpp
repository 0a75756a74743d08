/*
 * Reads the cells and shared texts of a workbook's XML, and writes changed cells into an existing
 * sheet. Both directions stream through an `XmlPartReader` and insist on rising rows and columns,
 * which lets the writer merge sorted changes in a single pass. Problems are noted on the reader
 * with `fail`, and its status is checked before a result is handed out, so a partial result is not
 * returned.
 */
#include "platform/spreadsheet/sheet_xml.h"

#include "platform/spreadsheet/sheet_text.h"
#include "platform/spreadsheet/xml_part.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillery {

namespace {

/// Bounds the memory that a small file can claim.
constexpr int kMostValues = 1'000'000;
/// A little more than a cell with a short text takes.
constexpr int kUsualCellBytes = 64;

/// The number of the row that starts here. A row that gives none follows the one before.
int rowNumber(XmlPartReader& xml, int previous)
{
    const QStringView given = xml.attribute(u"r");
    // An unreadable number becomes 0 and so fails the test below, as does a row that repeats or
    // goes back.
    const int row = given.isEmpty() ? previous + 1 : given.toInt();
    if (row > previous && row <= CellAddress::kLastRow)
        return row;
    xml.fail("a row is out of place");
    return previous;
}

/// Likewise for a cell.
CellAddress cellAddress(XmlPartReader& xml, CellAddress previous)
{
    const QStringView given = xml.attribute(u"r");
    const auto address = given.isEmpty() ? CellAddress{previous.row, previous.column + 1} : CellAddress::parse(given);
    // A counted address needs the validity test too, since it can pass the last column. Callers
    // start a row at column 0, so that a first cell without an address lands in column 1.
    if (address && address->isValid() && address->row == previous.row && address->column > previous.column)
        return *address;
    xml.fail("a cell is out of place");
    return previous;
}

/// A plain text or the runs of a rich one, without the phonetic hints.
QString takeString(XmlPartReader& xml)
{
    QString text;
    // The depth is compared after each step, so the loop ends at the end of the element it started
    // on. This serves both shared texts and texts held in the cell itself.
    for (const int depth = xml.depth(); xml.next() && xml.depth() >= depth;) {
        if (xml.isStart(u"t"))
            text += fromSheetText(xml.takeText());
        else if (xml.isStart(u"rPh"))
            xml.skip();
    }
    return text;
}

SheetValue storedValue(XmlPartReader& xml, const QString& type, const QString& stored, const QStringList& sharedStrings)
{
    bool isNumber = false;
    if (type == u"str")
        return fromSheetText(stored);
    if (type == u"s") {
        // The cell holds only a position in the list of shared texts. One outside the list fails
        // the whole reading, as the text would otherwise be lost unnoticed.
        const int index = stored.toInt(&isNumber);
        if (isNumber && index >= 0 && index < sharedStrings.size())
            return sharedStrings[index];
        xml.fail("the text of a cell is missing");
    } else if (type.isEmpty() || type == u"n") {
        const double number = stored.toDouble(&isNumber);
        if (isNumber && std::isfinite(number))
            return number;
    }
    // Other types, and numbers that cannot be read or are not finite, end here.
    return OtherValue();
}

SheetValue takeCell(XmlPartReader& xml, const QStringList& sharedStrings)
{
    const QString type = xml.attribute(u"t").toString();
    SheetValue value;
    for (const int depth = xml.depth(); xml.nextChild(depth);) {
        if (xml.isStart(u"v")) {
            // An empty value leaves the cell as it was, except for type "str", where it is a
            // formula's result that happens to be an empty text.
            if (const QString stored = xml.takeText(); !stored.isEmpty() || type == u"str")
                value = storedValue(xml, type, stored, sharedStrings);
        } else if (xml.isStart(u"is")) {
            value = takeString(xml);
        } else if (xml.isStart(u"f") && value == SheetValue()) {
            // Stands until a stored result replaces it. A result that was read before the formula
            // is kept.
            value = OtherValue();
        }
    }
    return value;
}

/// Copies a sheet and merges the changes in on the way; both are in the same order.
class SheetWriter {
public:
    // Keeps iterators into `changes`, which must therefore outlive the writer.
    SheetWriter(const QByteArray& sheet, const Cells& changes)
        : m_xml(sheet), m_change(changes.begin()), m_end(changes.end())
    {
        m_part.reserve(sheet.size() + std::ssize(changes) * kUsualCellBytes);
    }

    Result<QByteArray> write()
    {
        while (m_xml.next()) {
            if (m_xml.isStart(u"dimension")) {
                m_xml.skip(); // Optional, and no longer true.
                continue;
            }
            m_xml.copyTo(m_out);
            // Column styles are collected on the way because they come before the rows in a sheet,
            // and new cells need them.
            if (m_xml.isStart(u"col"))
                noteColumnStyle();
            else if (m_xml.isStart(u"sheetData"))
                mergeRows();
        }
        if (const Status read = m_xml.status(); !read)
            return read.error();
        flush();
        return m_part;
    }

private:
    struct ColumnStyle {
        int first;
        int last;
        int style;
    };

    void noteColumnStyle()
    {
        m_columnStyles.push_back(
            {m_xml.attribute(u"min").toInt(), m_xml.attribute(u"max").toInt(), m_xml.attribute(u"style").toInt()});
    }

    int columnStyle(int column) const
    {
        const auto found = std::ranges::find_if(
            m_columnStyles, [column](const ColumnStyle& span) { return span.first <= column && column <= span.last; });
        // Style 0 is the default for a column that no span covers.
        return found == m_columnStyles.end() ? 0 : found->style;
    }

    bool hasChangeBefore(CellAddress address) const { return m_change != m_end && m_change->first < address; }

    void mergeRows()
    {
        // New elements take the namespace prefix of the sheet's own, or they would not belong to
        // the same vocabulary.
        m_prefix = m_xml.prefix();
        int row = 0;
        for (const int depth = m_xml.depth(); m_xml.nextChild(depth);) {
            if (!m_xml.isStart(u"row"))
                continue;
            row = rowNumber(m_xml, row);
            // New rows must be written before the existing row is copied: with rows 2 and 5 in the
            // sheet, a change in row 3 is written when row 5 is reached.
            addRowsBefore(row);
            mergeCells(row);
        }
        // The limit lies behind the last possible row, so this writes the changes left below the
        // sheet's last row.
        addRowsBefore(CellAddress::kLastRow + 1);
        m_xml.copyTo(m_out);
    }

    void addRowsBefore(int limit)
    {
        while (hasChangeBefore({limit, 1})) {
            const int row = m_change->first.row;
            open(u"row").append(u" r=\"").append(QString::number(row)).append(u"\">");
            // The limit is the start of the next row and so takes in all changes of this one. A
            // new row has no style of its own, which leaves the choice to the columns.
            addCellsBefore({row + 1, 1}, std::nullopt);
            close(u"row");
            flush();
        }
    }

    void mergeCells(int row)
    {
        const QStringView custom = m_xml.attribute(u"customFormat");
        std::optional<int> rowStyle;
        // A row's style applies only when the row says that it is custom.
        if (custom == u"1" || custom == u"true")
            rowStyle = m_xml.attribute(u"s").toInt();
        // The number is written even where the sheet left it out, because an inserted row would
        // shift rows that are merely counted. Cells get their address for the same reason.
        m_xml.copyTo(m_out, u"r", QString::number(row));

        CellAddress address{row, 0};
        for (const int depth = m_xml.depth(); m_xml.nextChild(depth);) {
            if (!m_xml.isStart(u"c"))
                continue;
            address = cellAddress(m_xml, address);
            addCellsBefore(address, rowStyle);
            // A changed cell keeps its style, but its old value or formula is not copied.
            if (m_change != m_end && m_change->first == address)
                addCell(m_xml.attribute(u"s").toInt());
            else
                copyCell(address);
        }
        // Changes to the right of the row's last cell.
        addCellsBefore({row + 1, 1}, rowStyle);
        m_xml.copyTo(m_out);
        flush();
    }

    void copyCell(CellAddress address)
    {
        m_xml.copyTo(m_out, u"r", address.name());
        bool isFormula = false;
        // Here the depth is tested before each step, so that the cell's end tag is copied as well.
        for (const int depth = m_xml.depth(); m_xml.depth() >= depth && m_xml.next();) {
            isFormula = isFormula || m_xml.isStart(u"f");
            // Stored results of formulas are dropped, since the changes may have made them untrue.
            // The formula itself stays.
            if (isFormula && m_xml.isStart(u"v"))
                m_xml.skip();
            else
                m_xml.copyTo(m_out);
        }
    }

    void addCellsBefore(CellAddress limit, std::optional<int> rowStyle)
    {
        // The row's style goes before the column's.
        while (hasChangeBefore(limit))
            addCell(rowStyle.value_or(columnStyle(m_change->first.column)));
    }

    void addCell(int style)
    {
        // Moves on to the next change; the references stay valid, as they point into the map. A
        // value that is neither text nor number leaves a cell with only its style, which is how a
        // cell is emptied.
        const auto& [address, value] = *m_change++;
        open(u"c").append(u" r=\"").append(address.name()).append(u"\" s=\"").append(QString::number(style));
        if (const auto* text = std::get_if<QString>(&value)) {
            m_out += u"\" t=\"inlineStr\">";
            open(u"is").append(u'>');
            // Without this attribute, spaces at the ends or in a row could be lost on reading.
            open(u"t").append(*text == text->simplified() ? u">" : u" xml:space=\"preserve\">");
            m_out += toSheetText(*text);
            close(u"t");
            close(u"is");
        } else {
            m_out += u"\">";
        }
        if (const auto* number = std::get_if<double>(&value)) {
            // The fewest digits that still read back as the same number.
            open(u"v").append(u'>').append(QString::number(*number, 'g', QLocale::FloatingPointShortest));
            close(u"v");
        }
        close(u"c");
    }

    /// Encodes row by row into room that is already there: growing and copying a large sheet is slow.
    void flush()
    {
        m_part += m_out.toUtf8();
        m_out.truncate(0);
    }

    QString& open(QStringView name) { return m_out.append(u'<').append(m_prefix).append(name); }
    void close(QStringView name) { m_out.append(u'<').append(u'/').append(m_prefix).append(name).append(u'>'); }

    XmlPartReader m_xml;
    Cells::const_iterator m_change;
    Cells::const_iterator m_end;
    std::vector<ColumnStyle> m_columnStyles;
    QString m_prefix;
    QString m_out;
    QByteArray m_part = xmlPart({});
};

} // namespace

Result<QStringList> readSharedStrings(const QByteArray& part)
{
    XmlPartReader xml(part);
    QStringList strings;
    while (xml.find(u"si")) {
        // Even an empty text takes a place, since cells refer to these texts by position.
        strings += takeString(xml);
        if (strings.size() > kMostValues)
            xml.fail("it holds too many texts");
    }
    if (const Status read = xml.status(); !read)
        return read.error();
    return strings;
}

Result<Cells> readCells(const QByteArray& sheet, const QStringList& sharedStrings)
{
    XmlPartReader xml(sheet);
    if (!xml.find(u"sheetData"))
        xml.fail("the sheet has no cells");

    Cells cells;
    int row = 0;
    for (const int depth = xml.depth(); xml.nextChild(depth);) {
        if (!xml.isStart(u"row"))
            continue;
        row = rowNumber(xml, row);
        // Cells lie one level below the rows. Column 0 stands for "before the first cell".
        for (CellAddress address{row, 0}; xml.nextChild(depth + 1);) {
            if (!xml.isStart(u"c"))
                continue;
            address = cellAddress(xml, address);
            // Blank cells are left out. Addresses only rise, as checked above, so each one belongs
            // at the end of the map and none comes twice.
            if (SheetValue value = takeCell(xml, sharedStrings); value != SheetValue())
                cells.emplace_hint(cells.end(), address, std::move(value));
            if (cells.size() > kMostValues)
                xml.fail("it holds too many cells");
        }
    }
    // A second set would otherwise be passed over in silence.
    if (xml.find(u"sheetData"))
        xml.fail("the sheet has two sets of cells");
    if (const Status read = xml.status(); !read)
        return read.error();
    return cells;
}

Result<QByteArray> withCells(const QByteArray& sheet, const Cells& changes)
{
    return SheetWriter(sheet, changes).write();
}

} // namespace quillery
