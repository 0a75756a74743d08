/*
 * Turns texts into lines with baselines and adds them to a strip, in page units. Wrapping and
 * placing rest on the same cached widths, so a line that was found to fit a room is placed there
 * at its full size. Type that needs too much room is made smaller only down to a floor, and beyond
 * that the text runs over its area.
 */
#include "platform/report/typesetter.h"

#include "platform/files.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quillery::layout {

namespace {

constexpr int kSmallestType = 4;
constexpr int kNarrowestType = 70;

/// From the middle of a line to its baseline. Thai stacks more above the line than below it.
double baselineDrop(Type type)
{
    return type.size * 0.40;
}

/// Narrow letters stay readable longer than small ones, so they come first; in steps, since each is another font.
Type shrunk(Type type, double share)
{
    // At size 100, a share of 0.87 gives stretch 80 and keeps the size, as 108 is clamped to 100.
    // A share of 0.5 gives stretch 70 and size 71. The clamp needs a size that is not below
    // `kSmallestType`.
    type.stretch = std::max(static_cast<int>(share * 10) * 10, kNarrowestType);
    type.size = std::clamp(static_cast<int>(type.size * share * 100 / type.stretch), kSmallestType, type.size);
    return type;
}

} // namespace

int typeSize(double points)
{
    // There are 72 points or 25.4 mm to the inch. A size of 0 ends as `kSmallestType`.
    return std::clamp(static_cast<int>(std::lround(points * 25.4 / 72 * kMm)), kSmallestType, 400);
}

Style Style::with(const Line& line) const
{
    Style style = *this;
    if (line.options.contains("size"))
        style.type.size = typeSize(line.number("size", 0));
    // Bold can be added but not taken away. Of several alignments on one line, the last one tested
    // wins: right, then centre, then left.
    style.type.bold |= line.has("bold");
    if (line.has("left"))
        style.alignment = Qt::AlignLeft;
    if (line.has("centre"))
        style.alignment = Qt::AlignHCenter;
    if (line.has("right"))
        style.alignment = Qt::AlignRight;
    return style;
}

double Typesetter::width(const QString& text, Type type)
{
    auto face = m_faces.find(type);
    if (face == m_faces.end())
        face = m_faces.emplace(type, Face{QFontMetricsF(type.font())}).first;
    auto& [metrics, widths] = face->second;
    const auto known = widths.constFind(text);
    return known != widths.cend() ? *known : *widths.insert(text, metrics.horizontalAdvance(text));
}

QStringList Typesetter::wrap(const QString& text, Type type, double room, bool keepWords)
{
    QStringList lines;
    for (QString paragraph : splitLines(text)) {
        paragraph.replace('\t', ' ').replace('\r', ' ');
        if (width(paragraph, type) <= room) {
            lines << paragraph;
            continue;
        }
        QTextOption option;
        option.setWrapMode(keepWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        QTextLayout layout(paragraph, type.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The floor lets each line take in some text even when the room is zero or negative.
            line.setLineWidth(std::max<double>(room, type.size));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

void Typesetter::addLine(Strip& strip, const QString& text, const QRectF& area, Style style)
{
    if (text.isEmpty())
        return;
    const QString line = text.contains('\n') ? text.simplified() : text;
    double length = width(line, style.type);
    if (length > area.width() && length > 0) {
        // An area without width gives a share of 0, and so the narrowest and smallest type.
        style.type = shrunk(style.type, std::max(area.width(), 0.0) / length);
        length = width(line, style.type);
    }
    // The part of the spare room that goes before the text. If the text is still too wide, the
    // spare room is negative and right-aligned text sticks out on the left.
    const double share = style.alignment == Qt::AlignLeft ? 0 : style.alignment == Qt::AlignRight ? 1 : 0.5;
    const QPointF baseline(area.left() + (area.width() - length) * share, area.center().y() + baselineDrop(style.type));
    strip.texts.push_back({line, baseline, style.type});
}

void Typesetter::addLines(Strip& strip, const QStringList& lines, const QRectF& area, const Style& style)
{
    QRectF row(area.left(), area.top(), area.width(), style.type.lineHeight());
    for (const QString& line : lines) {
        addLine(strip, line, row, style);
        row.translate(0, row.height());
    }
}

void Typesetter::addUpright(Strip& strip, const QString& text, const QRectF& area, Type type)
{
    QStringList lines = wrap(text, type, area.height());
    const auto breadth = [&] { return static_cast<double>(lines.size()) * type.lineHeight(); };
    // Each step takes off at least one unit, so the loop ends. The text is wrapped again because
    // smaller type may need fewer lines.
    while (breadth() > area.width() && type.size > kSmallestType) {
        type.size = type.size * 15 / 16;
        lines = wrap(text, type, area.height());
    }
    // Centres the block: three lines of height 10 around 50 have their middles at 40, 50 and 60.
    double middle = area.center().x() - (breadth() - type.lineHeight()) / 2;
    for (const QString& line : std::as_const(lines)) {
        strip.texts.push_back({line, {middle + baselineDrop(type), area.bottom()}, type, true});
        middle += type.lineHeight();
    }
}

} // namespace quillery::layout
