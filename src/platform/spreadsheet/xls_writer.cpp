/*
 * Writes a table as a stream of BIFF8 records and wraps it in a compound file. `writeXls` hands
 * the cells over row by row; `add` turns them into records at once, while texts and column widths
 * are gathered for later. `stream` can therefore run only after the last cell: it puts the
 * workbook's own records and the shared texts first, then the sheet, whose text cells refer to the
 * shared texts by index.
 */
#include "platform/spreadsheet/xls_writer.h"

#include "platform/files.h"
#include "platform/spreadsheet/cell.h"
#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/little_endian.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace quillery {

namespace {

constexpr int kMostRows = 65'536;
constexpr int kMostColumns = 256;
constexpr int kMostRecordBytes = 8224;
/// Such a text fits one record, so none has to be split.
constexpr int kLongestText = 4000;

/// The BIFF8 records in use.
enum RecordType {
    kEndOfPart = 0x000A,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWorkbookWindow = 0x003D,
    kCodePage = 0x0042,
    kColumnInfo = 0x007D,
    kSheetEntry = 0x0085,
    kFormat = 0x00E0,
    kSharedTexts = 0x00FC,
    kTextCell = 0x00FD,
    kDimensions = 0x0200,
    kNumberCell = 0x0203,
    kSheetWindow = 0x023E,
    kStyle = 0x0293,
    kStartOfPart = 0x0809,
};
enum PartType { kWorkbookPart = 0x0005, kSheetPart = 0x0010 };

/// The first fifteen formats of every workbook are its built-in styles.
enum Format { kPlainFormat = 15, kHeadingFormat = 16 };

// A char rather than an int, so that adding it to a QByteArray appends one byte.
constexpr char kUtf16Flag = 1;

// The length in the header counts the body alone, without the four bytes of type and length.
QByteArray record(RecordType type, const QByteArray& body = {})
{
    return words16({type, body.size()}) + body;
}

QByteArray startOfPart(PartType type)
{
    return record(kStartOfPart, words16({0x0600, type, 0x0DBB, 0x07CC}) + words32({0, 6}));
}

// The length has a single byte and counts UTF-16 units, so this form holds at most 255 of them.
QByteArray shortText(const QString& text)
{
    return QByteArray(1, static_cast<char>(text.size())) + kUtf16Flag + utf16LittleEndian(text);
}

QByteArray font(int weight)
{
    constexpr int kTenPoints = 200;
    constexpr int kAutomaticColour = 0x7FFF;
    constexpr int kThaiCharacterSet = 222;
    return record(kFont,
                  words16({kTenPoints, 0, kAutomaticColour, weight, 0, 0, kThaiCharacterSet}) + shortText("Tahoma"));
}

QByteArray fontsAndFormats()
{
    constexpr int kBoldFont = 5; // The fifth font: number 4 is skipped.
    constexpr int kOfStyle = 0xFFF5;
    constexpr int kOfCell = 0x0001;
    constexpr int kOwnFont = 0x0800;
    const auto format = [](int font, int kind, int ownAttributes) {
        // General number format, aligned at the bottom, no border, no fill.
        return record(kFormat, words16({font, 0, kind, 0x0020, ownAttributes, 0, 0, 0, 0, 0x20C0}));
    };
    // Order gives the numbers that cells refer to. The repeated formats take 0 to 14, so the next
    // two become 15 and 16, as `Format` expects; adding one in between would shift the cells'
    // looks.
    return font(400).repeated(4) + font(700) + format(0, kOfStyle, 0).repeated(kPlainFormat) + format(0, kOfCell, 0)
           + format(kBoldFont, kOfCell, kOwnFont) + record(kStyle, words16({0x8000, 0xFF00}));
}

class XlsWorkbook {
public:
    // The round brackets matter: braces would make a list of these two numbers instead of
    // `columns` equal widths.
    explicit XlsWorkbook(qsizetype columns) : m_widths(columns, kLeastWidth) {}

    /// False for a text that is too long.
    bool add(int row, int column, const SheetValue& value)
    {
        // The latest row sets the count, so rows have to be added in ascending order.
        m_rows = row + 1;
        const QByteArray place = words16({row, column, row == 0 ? kHeadingFormat : kPlainFormat});
        if (const auto* number = std::get_if<double>(&value)) {
            // The bits of the double are written unchanged, so no precision is lost.
            m_cells += record(kNumberCell, place + littleEndian<quint64>({std::bit_cast<qint64>(*number)}));
        } else if (const auto* text = std::get_if<QString>(&value)) {
            // The index is taken before the text is appended: the first text gets 0. Equal texts
            // are stored again, not shared.
            m_cells += record(kTextCell, place + words32({m_texts.size()}));
            m_texts += *text;
            // The lower bound is the width so far, so a column only grows. From 10, a text of 5
            // characters leaves 10, one of 30 gives 32 and one of 100 gives 70.
            m_widths[column] = std::clamp(text->size() + 2, m_widths[column], kMostWidth);
            // A text that is too long has already been added by now, so the workbook must be
            // dropped after a false.
            return text->size() <= kLongestText;
        }
        // A value that is neither number nor text gets no record, though its row has been counted.
        return true;
    }

    QByteArray stream() const
    {
        constexpr int kUtf16CodePage = 1200;
        const QByteArray head = startOfPart(kWorkbookPart) + record(kCodePage, words16({kUtf16CodePage}))
                                + record(kWorkbookWindow, words16({0, 0, 16'000, 10'000, 0x0038, 0, 0, 1, 600}))
                                + fontsAndFormats();
        const auto sheetEntry = [](qint64 offset) {
            return record(kSheetEntry, words32({offset}) + words16({0}) + shortText("Sheet1"));
        };
        const QByteArray tail = sharedTexts() + record(kEndOfPart);
        // The entry must state where the sheet begins, which depends on the entry's own size. A
        // trial entry with offset 0 measures it, as the offset takes four bytes whatever its
        // value. With a head of 1000 bytes, an entry of 24 and a tail of 500, the sheet begins at
        // 1524.
        return head + sheetEntry(head.size() + sheetEntry(0).size() + tail.size()) + tail + sheet();
    }

private:
    /// In characters.
    static constexpr qsizetype kLeastWidth = 10;
    static constexpr qsizetype kMostWidth = 70;

    QByteArray sharedTexts() const
    {
        QByteArray records;
        RecordType type = kSharedTexts;
        // The total and the number of different texts; they are equal because repeats are not
        // merged.
        QByteArray body = words32({m_texts.size(), m_texts.size()});
        for (const QString& text : m_texts) {
            const QByteArray entry = words16({text.size()}) + kUtf16Flag + utf16LittleEndian(text);
            // The longest text takes 2 + 1 + 8000 = 8003 bytes and fits an empty body. When the
            // next entry would not fit, the body so far is written out and emptied, and the type
            // changes, so only the first record is `kSharedTexts` and later ones are `kContinue`.
            if (body.size() + entry.size() > kMostRecordBytes)
                records += record(std::exchange(type, kContinue), std::exchange(body, {}));
            body += entry;
        }
        return records + record(type, body);
    }

    QByteArray sheet() const
    {
        QByteArray records = startOfPart(kSheetPart);
        const qint64 columns = std::ssize(m_widths);
        // Widths are in 1/256 of a character: 10 becomes 2560, and the cap of 70 gives 17,920,
        // which still fits 16 bits.
        for (qint64 column = 0; column < columns; ++column)
            records += record(kColumnInfo, words16({column, column, m_widths[column] * 256, kPlainFormat, 0, 0}));
        // The ends are one past the last row and column, which is what the two counts are.
        records += record(kDimensions, words32({0, m_rows}) + words16({0, columns, 0}));
        // Selected, with grid lines, headings and zeros shown.
        return records + m_cells + record(kSheetWindow, words16({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0}))
               + record(kEndOfPart);
    }

    std::vector<qsizetype> m_widths;
    int m_rows = 0;
    QByteArray m_cells;
    QStringList m_texts;
};

} // namespace

Status writeXls(const QString& path, const Table& table)
{
    const Error tooLarge{"The table is too large for an XLS file: " + path};
    const QStringList& columns = table.columns();
    // The heading takes one row, so at most 65,535 table rows fit.
    if (table.size() >= kMostRows || columns.size() > kMostColumns)
        return tooLarge;

    XlsWorkbook workbook(columns.size());
    // Sheet row 0 holds the column names and sheet row 1 takes `table[0]`, hence the inclusive
    // end.
    for (int row = 0; row <= table.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            if (!workbook.add(row, column, row == 0 ? columns[column] : toSheetValue(table[row - 1].at(column))))
                return tooLarge;
        }
    }
    return replaceFile(path, compoundFile("Workbook", workbook.stream()));
}

} // namespace quillery
