/*
 * Sets a bar chart as a single strip. barsOf collects the bars, either from one field that holds
 * two lines of tab-divided cells or, when the chart has two texts, from one row each. setChart
 * then scales them to the highest and adds the axis, the fills and the texts to the strip.
 */
#include "platform/files.h"
#include "platform/report/blocks.h"

#include <algorithm>

namespace quillery::layout {

namespace {

struct Bar {
    QString label;
    QString value;

    // Negative values and texts that are no number give a bar of no height, though the value is
    // still printed.
    double amount() const { return std::max(toNumber(value).value_or(0), 0.0); }
};

/// Two lines, labels and values, divided by tabs; the first cell of each names the line.
std::vector<Bar> barsOfText(const QString& text)
{
    const QStringList lines = splitLines(text);
    const QStringList labels = lines.value(0).split('\t');
    const QStringList values = lines.value(1).split('\t');
    std::vector<Bar> bars;
    // Cell 0 is the name. A label without a value gets an empty one, and values beyond the last
    // label are dropped.
    for (qsizetype index = 1; index < labels.size(); ++index)
        bars.push_back({labels[index], values.value(index)});
    return bars;
}

std::vector<Bar> barsOf(const Line& chart, const Place& place)
{
    if (chart.texts.size() < 2)
        return barsOfText(place.composer.fields.rawValue(chart.text(), place.scope, chart).toString());
    const Scope rows = place.composer.fields.rowsFor(chart, place.scope);
    std::vector<Bar> bars;
    for (int row = rows.first; row < rows.end; ++row) {
        const Place inRow = place.over(rows.at(row));
        bars.push_back({inRow.fill(chart, 0), inRow.fill(chart, 1)});
    }
    return bars;
}

} // namespace

Strips setChart(const Line& chart, const Place& place)
{
    const std::vector<Bar> bars = barsOf(chart, place);
    const Style style = place.style.aligned(Qt::AlignHCenter);
    const double textHeight = style.type.lineHeight();
    Strip strip{.height = std::max(chart.number("height", 60) * kMm, 3 * textHeight)};
    const double axis = strip.height - textHeight;
    strip.rules.emplace_back(0, axis, place.width, axis);

    double highest = 0;
    for (const Bar& bar : bars)
        highest = std::max(highest, bar.amount());
    double left = 0;
    for (const Bar& bar : bars) {
        const double slot = place.width / static_cast<double>(bars.size());
        const double breadth = std::min(slot * 0.6, 18 * kMm);
        // With the axis at 55 and a text height of 5, the highest bar is 50 tall and starts at 5,
        // which leaves 0 to 5 for its value. The test avoids dividing by zero when every bar is
        // flat.
        const double top = axis - (highest > 0 ? bar.amount() / highest * (axis - textHeight) : 0);
        strip.fills.push_back({{left + (slot - breadth) / 2, top, breadth, axis - top}, QColor(0x6B, 0x8C, 0xAE)});
        place.composer.typesetter.addLine(strip, bar.value, {left, top - textHeight, slot, textHeight}, style);
        place.composer.typesetter.addLine(strip, bar.label, {left, axis, slot, textHeight}, style);
        left += slot;
    }
    return {strip};
}

} // namespace quillery::layout
