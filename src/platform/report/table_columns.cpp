/*
 * Works out the columns of a table and draws its heading. The tree of spans and columns is
 * flattened into a list from left to right, in which each column remembers the spans above it, and
 * the width is shared out over that list. For the heading the list is read back: neighbours under
 * the same span yield one wide cell, and the cells are stacked by level. The columns point to the
 * layout's lines, which must outlive them.
 */
#include "platform/report/table_columns.h"

#include <algorithm>

namespace quillery::layout {

namespace {

constexpr double kTallestUpright = 30 * kMm;

// `level` is the number of titled spans above it, so the topmost headings have 0.
struct Heading {
    QString text;
    QStringList lines; ///< Empty when it stands upright.
    double left = 0;
    double width = 0;
    double height = 0; ///< What it needs.
    size_t level = 0;
    bool isSpan = false;
};

// Walks depth first, which keeps the columns in their order on the page. `shared` carries down the
// spans and the style gathered so far; a hidden span hides all that is under it.
void collect(const Line& parent, const Place& place, const Column& shared, std::vector<Column>& columns)
{
    static const QStringList rowKeywords{"heading-row", "summary-row", "line"};
    for (const Line& line : parent.children) {
        // These belong to the table but are no columns; under a span they are a fault like other
        // strange lines.
        if (parent.keyword == "table" && rowKeywords.contains(line.keyword))
            continue;
        if (line.keyword != "column" && line.keyword != "span")
            line.fail(line.keyword + " does not belong in a " + parent.keyword);
        place.composer.spend(1, line);
        if (!place.shows(line))
            continue;
        Column column{&line, shared.spans, shared.style.with(line)};
        if (line.keyword == "column") {
            columns.push_back(column);
            continue;
        }
        // A span without a text passes on its style and condition but takes no level in the
        // heading.
        if (!line.texts.isEmpty())
            column.spans.push_back(&line);
        collect(line, place, column, columns);
    }
}

Heading measure(const Line& line, double left, double width, size_t level, const Place& place)
{
    Typesetter& typesetter = place.composer.typesetter;
    const Type type = place.style.bold().type;
    const double room = width - 2 * kCellPadding;
    Heading heading{place.fill(line), {}, left, width, 0, level, line.keyword == "span"};
    heading.lines = typesetter.wrap(heading.text, type, room, true);

    // A word that is only a little too wide reads better shrunk than turned.
    const auto isTooWide = [&](const QString& text) { return typesetter.width(text, type) * 0.8 > room; };
    // In a room of 100 a word 120 wide counts as 96 and stays level, while one of 130 counts as
    // 104 and makes the heading narrow. Spans, and texts of one or two characters, are turned only
    // on request.
    const bool isNarrow = heading.lines.size() > 3 || std::ranges::any_of(heading.lines, isTooWide);
    if (line.has("upright") || (isNarrow && !heading.isSpan && heading.text.size() > 2)) {
        // The empty list is what tells setHeadings to draw the text upright.
        heading.lines.clear();
        // The text's width becomes its height, up to 300 units. Of the four paddings, setHeadings
        // takes off three around the text, so one remains as slack.
        heading.height = std::min(typesetter.width(heading.text, type) + 1, kTallestUpright) + 4 * kCellPadding;
    } else if (!heading.text.isEmpty()) {
        heading.height = static_cast<double>(heading.lines.size()) * type.lineHeight() + kCellPadding;
    }
    return heading;
}

std::vector<Heading> headingsOf(const std::vector<Column>& columns, const Place& place)
{
    std::vector<Heading> headings;
    for (auto column = columns.begin(); column != columns.end(); ++column) {
        for (size_t level = 0; level < column->spans.size(); ++level) {
            const Line* span = column->spans[level];
            // Compares the lines and not their texts, so two spans side by side with the same
            // title stay apart.
            const auto isUnder = [&](const Column& other) {
                return level < other.spans.size() && other.spans[level] == span;
            };
            // The span was already measured at its first column.
            if (column != columns.begin() && isUnder(column[-1]))
                continue;
            // The column itself is under the span, so the search goes at least one step and [-1]
            // is the last column of the run. A span over columns of 100 and 50 gets a width of
            // 150.
            const Column& last = std::find_if_not(column, columns.end(), isUnder)[-1];
            headings.push_back(measure(*span, column->left, last.left + last.width - column->left, level, place));
        }
        headings.push_back(measure(*column->line, column->left, column->width, column->spans.size(), place));
    }
    return headings;
}

} // namespace

std::vector<Column> columnsOf(const Line& table, const Place& place)
{
    std::vector<Column> columns;
    collect(table, place, {.style = place.style.aligned(Qt::AlignHCenter)}, columns);

    std::vector<const Line*> lines;
    lines.reserve(columns.size());
    for (const Column& column : columns)
        lines.push_back(column.line);
    // The widths come in the order of the lines, so one index serves both lists.
    const std::vector<double> widths = shareWidth(lines, place.width);
    double left = 0;
    for (size_t index = 0; index < columns.size(); ++index) {
        columns[index].left = left;
        columns[index].width = widths[index];
        left += widths[index];
    }
    return columns;
}

Strip setHeadings(const std::vector<Column>& columns, const Place& place)
{
    const std::vector<Heading> headings = headingsOf(columns, place);

    // Spans of one level are equally high, and a column's own heading takes all that is left under its spans.
    std::vector<double> tops(kDeepestNesting + 2);
    Strip strip;
    for (size_t level = 0; level + 1 < tops.size(); ++level) {
        tops[level + 1] = tops[level];
        for (const Heading& heading : headings) {
            if (heading.level != level)
                continue;
            // A span of 50 over a column that needs 60 makes the strip 110 high; a column beside
            // them that needs only 90 is stretched to 110. The next level starts at 50, below the
            // span.
            strip.height = std::max(strip.height, tops[level] + heading.height);
            if (heading.isSpan)
                tops[level + 1] = std::max(tops[level + 1], tops[level] + heading.height);
        }
    }
    // No heading has a text, so the table gets no shaded band.
    if (strip.height == 0)
        return strip;

    Typesetter& typesetter = place.composer.typesetter;
    const Style style = place.style.bold().aligned(Qt::AlignHCenter);
    strip.fills.push_back({{0, 0, place.width, strip.height}, kShade});
    for (const Heading& heading : headings) {
        const double bottom = heading.isSpan ? tops[heading.level + 1] : strip.height;
        const QRectF cell(heading.left, tops[heading.level], heading.width, bottom - tops[heading.level]);
        strip.addFrame(cell);
        if (heading.lines.isEmpty()) {
            typesetter.addUpright(strip, heading.text, cell.adjusted(0, kCellPadding, 0, -2 * kCellPadding),
                                  style.type);
            continue;
        }
        // The height of a heading includes one padding, which is added back here so that the lines
        // themselves are centred in the cell.
        const double above = (cell.height() - heading.height + kCellPadding) / 2;
        typesetter.addLines(strip, heading.lines, cell.adjusted(kCellPadding, above, -kCellPadding, 0), style);
    }
    return strip;
}

} // namespace quillery::layout
