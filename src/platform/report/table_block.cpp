/*
 * Sets a table as a list of strips: the heading first, then one strip for each written line or row
 * of data, then the summary rows. The columns are worked out once, and each kind of row only fills
 * their cells differently before setRow measures and draws them. Every strip after the first
 * carries the heading, so that pagination can repeat it at the top of a page, and each row says
 * how far it may be lowered.
 */
#include "platform/report/table_columns.h"

#include <algorithm>

namespace quillery::layout {

namespace {

/// Of the line height: the marks above and below a Thai line just stay between the rules.
constexpr double kLowestRow = 0.88;

// One column's place in a row, or several columns' for a label. `lines` is filled by setRow, and
// only for a cell that wraps.
struct Cell {
    QString text;
    double left = 0;
    double width = 0;
    Style style;
    bool wraps = false;
    bool shaded = false;
    QStringList lines;

    QRectF textArea(double top, double height) const
    {
        // Text set against a side stands two paddings off the rule; centred text needs only one
        // and gains the width.
        const double padding = style.alignment == Qt::AlignHCenter ? kCellPadding : 2 * kCellPadding;
        return {left + padding, top, width - 2 * padding, height};
    }
};

class TableSetter {
public:
    // The option is in millimetres and the height kept here in page units. For a type of size 40
    // the line height is 62, so the default row is 74.4 units, or 7.44 mm.
    TableSetter(const Line& table, const Place& place)
        : m_table(table), m_place(place), m_columns(columnsOf(table, place)),
          m_rowHeight(table.number("row-height", place.style.type.lineHeight() * 1.2 / kMm) * kMm)
    {
        for (const Column& column : m_columns) {
            m_blankRow.push_back(
                {{}, column.left, column.width, column.style, column.line->has("wrap"), column.line->has("shaded")});
        }
    }

    Strips set() const
    {
        if (m_columns.empty())
            return {};
        Strip top = setHeadings(m_columns, m_place);
        for (const Line* line : shownLines("heading-row")) {
            Strip row = setNamedRow(*line);
            // Once merged into the heading a row can no longer be tightened by pagination, so it
            // gives up half of its slack here.
            row.tighten(row.give / 2);
            top.add(row, {0, top.height});
        }
        // Rows draw their bottom and side rules but no top one, so the table's upper edge is drawn
        // here.
        top.rules.emplace_back(0, 0, m_place.width, 0);
        // Keeps the heading from standing alone at the foot of a page.
        top.keepsWithNext = true;

        Strips strips{top};
        addBody(strips);
        for (const Line* line : shownLines("summary-row")) {
            // Ties the summary to the strip before it, so that totals do not start a page cut off
            // from the last row. In a table without rows that strip is the heading.
            strips.back().keepsWithNext = true;
            strips.push_back(setNamedRow(*line));
        }
        const auto heading = std::make_shared<const Strip>(std::move(top));
        // Starts at 1 because the first strip is the heading itself and must not get another above
        // it.
        for (size_t index = 1; index < strips.size(); ++index)
            strips[index].heading = heading;
        return strips;
    }

private:
    std::vector<const Line*> shownLines(const QString& keyword) const
    {
        std::vector<const Line*> lines;
        for (const Line& line : m_table.children) {
            if (line.keyword == keyword && m_place.shows(line))
                lines.push_back(&line);
        }
        return lines;
    }

    void addBody(Strips& strips) const
    {
        // The test looks at all children, shown or not: a table with written lines never falls
        // back to the data rows, even when every one of its lines is hidden.
        if (std::ranges::any_of(m_table.children, [](const Line& line) { return line.keyword == "line"; })) {
            for (const Line* line : shownLines("line"))
                strips.push_back(setWrittenRow(*line));
            return;
        }
        const Scope& rows = m_place.scope;
        for (int row = rows.first; row < rows.end; ++row)
            strips.push_back(setDataRow(rows.at(row)));
        // A field that the feed lacks is a fault even when there is no row to show it in.
        if (rows.first == rows.end)
            setDataRow(rows);
    }

    Strip setDataRow(const Scope& row) const
    {
        const Place place = m_place.over(row);
        std::vector<Cell> cells = m_blankRow;
        // The first text of a column is its heading, the second the pattern for its rows.
        for (size_t index = 0; index < cells.size(); ++index)
            cells[index].text = place.fill(*m_columns[index].line, 1);
        return setRow(std::move(cells));
    }

    Strip setWrittenRow(const Line& line) const
    {
        // Texts beyond the last column would have no cell to go to, so they are reported instead
        // of dropped.
        if (static_cast<size_t>(line.texts.size()) > m_columns.size())
            line.fail("the line has more texts than the table has columns");
        std::vector<Cell> cells = m_blankRow;
        for (size_t index = 0; index < cells.size(); ++index) {
            cells[index].text = m_place.fill(line, static_cast<int>(index));
            cells[index].style = cells[index].style.with(line);
            cells[index].shaded |= line.has("shaded");
        }
        return setRow(std::move(cells));
    }

    /// The columns' cells for this row; its label takes the columns before the first that has one.
    Strip setNamedRow(const Line& row) const
    {
        // The label starts with no width and grows while it is the only cell. With columns of 100,
        // 200 and 150 and a cell only in the third, the label becomes 300 wide and one cell of 150
        // follows. Later columns without a cell get a blank one.
        std::vector<Cell> cells{{m_place.fill(row), 0, 0, m_place.style.aligned(Qt::AlignRight).with(row)}};
        for (const Column& column : m_columns) {
            const Line* cell = cellOf(column, row.options.value("name"));
            if (!cell && cells.size() == 1) {
                cells.front().width += column.width;
                continue;
            }
            // Styles are laid over each other from column to row to cell, so the cell has the last
            // word.
            const Style style = column.style.with(row);
            cells.push_back(
                {cell ? m_place.fill(*cell) : QString(), column.left, column.width, cell ? style.with(*cell) : style});
        }
        // The very first column has a cell of its own, which leaves the label no room.
        if (cells.front().width == 0)
            cells.erase(cells.begin());
        for (Cell& cell : cells)
            cell.shaded = true;
        return setRow(std::move(cells));
    }

    const Line* cellOf(const Column& column, const QString& rowName) const
    {
        for (const Line& cell : column.line->children) {
            if (cell.keyword != "cell")
                cell.fail(cell.keyword + " does not belong in a column");
            // The first match that is shown wins, so a column may list several cells for one row
            // under different conditions.
            if (cell.options.value("in") == rowName && m_place.shows(cell))
                return &cell;
        }
        return nullptr;
    }

    Strip setRow(std::vector<Cell> cells) const
    {
        m_place.composer.spend(static_cast<qint64>(cells.size()), m_table);
        Typesetter& typesetter = m_place.composer.typesetter;
        double lineHeight = 0;
        double textHeight = 0;
        for (Cell& cell : cells) {
            if (cell.wraps)
                cell.lines = typesetter.wrap(cell.text, cell.style.type, cell.textArea(0, 0).width());
            lineHeight = std::max(lineHeight, cell.style.type.lineHeight());
            textHeight = std::max(textHeight, static_cast<double>(cell.lines.size()) * cell.style.type.lineHeight());
        }
        const double firstLine = std::max(m_rowHeight, lineHeight);
        const double spare = firstLine - lineHeight;
        // With a line height of 62 and a row height of 74.4 the spare is 12.4. Three wrapped lines
        // then make 186 + 12.4 = 198.4, and the row may be lowered by 74.4 - 62 * 0.88 = 19.84.
        // The give comes from the first line alone, however many lines follow.
        Strip strip{.height = std::max(firstLine, textHeight + spare), .give = firstLine - lineHeight * kLowestRow};

        strip.rules.reserve(cells.size() + 2);
        strip.texts.reserve(cells.size());
        // The bottom rule also serves as the top rule of the next strip, so none is drawn at 0.
        strip.rules.emplace_back(0, strip.height, m_place.width, strip.height);
        strip.rules.emplace_back(m_place.width, 0, m_place.width, strip.height);
        for (const Cell& cell : cells) {
            strip.rules.emplace_back(cell.left, 0, cell.left, strip.height);
            if (cell.shaded)
                strip.fills.push_back({{cell.left, 0, cell.width, strip.height}, kShade});
            // Wrapped lines start half the spare down, while a single line gets just the height of
            // the first line. In a tall row it therefore stays beside the first line of its
            // neighbours.
            if (cell.wraps)
                typesetter.addLines(strip, cell.lines, cell.textArea(spare / 2, 0), cell.style);
            else
                typesetter.addLine(strip, cell.text, cell.textArea(0, firstLine), cell.style);
        }
        return strip;
    }

    const Line& m_table;
    Place m_place;
    std::vector<Column> m_columns;
    double m_rowHeight;
    std::vector<Cell> m_blankRow;
};

} // namespace

Strips setTable(const Line& table, const Place& place)
{
    // The setter lives only for this call, with the place moved to the rows that the table asks
    // for; the strips hold their own copies of the texts.
    return TableSetter(table, place.over(place.composer.fields.rowsFor(table, place.scope))).set();
}

} // namespace quillery::layout
