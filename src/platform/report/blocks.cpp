/*
 * Turns the lines of a layout into strips, the pieces that are later placed on pages. `setBlocks`
 * walks a list of lines and skips those not shown; `setBlock` picks the setter for the keyword and
 * merges the line's style into the place. Container setters call back into these two with a
 * narrower width or another scope, so the nesting of the calls follows that of the lines. Sizes in
 * the layout are millimetres, turned into drawing units by `kMm`. The walk and the filled texts
 * draw on one budget, `Composer::workLeft`.
 */
#include "platform/report/blocks.h"

#include <algorithm>
#include <iterator>

namespace quillery::layout {

namespace {

Strips setBlock(const Line& block, const Place& outer);

void append(Strips& strips, Strips more)
{
    std::ranges::move(more, std::back_inserter(strips));
}

/// A strip for each line of `text`, so that a long one flows over pages.
Strips paragraph(const QString& text, double indent, const Place& place)
{
    Typesetter& typesetter = place.composer.typesetter;
    const QRectF area(indent, 0, place.width - indent, place.style.type.lineHeight());
    Strips strips;
    // Callers take `front()` or `back()` of the result, so this counts on `wrap` giving at least
    // one line, even for an empty text.
    for (const QString& line : typesetter.wrap(text, place.style.type, area.width()))
        typesetter.addLine(strips.emplace_back(Strip{.height = area.height()}), line, area, place.style);
    return strips;
}

Strips setText(const Line& block, const Place& place)
{
    Strips strips = paragraph(place.fill(block), block.number("indent", 0) * kMm, place);
    // Bold text is a title, and a title does not end a page.
    strips.back().keepsWithNext = block.has("bold");
    return strips;
}

/// A label, and its value on a dotted line; without a value, a line to write on.
Strips setField(const Line& block, const Place& place)
{
    Typesetter& typesetter = place.composer.typesetter;
    const QString label = place.fill(block, 0);
    const Type type = place.style.type;
    const double gap = label.isEmpty() ? 0 : 1.5 * kMm;
    const double natural = (typesetter.width(label, type) + gap) / kMm;
    // `natural` is divided by `kMm` above because the option is in millimetres. The cap leaves a
    // fifth for the value: in a place 100 mm wide, a label that asks for 90 mm gets 80.
    const double indent = std::min(block.number("label", natural) * kMm, place.width * 0.8);

    Strips strips = paragraph(place.fill(block, 1), indent, place);
    for (Strip& strip : strips) {
        // The rule is placed before the height grows, so it runs right under the text and the
        // extra millimetre lies below it.
        strip.dottedRules.emplace_back(indent, strip.height, place.width, strip.height);
        strip.height += kMm;
    }
    // The label shares a strip with the first line of the value; further lines keep the indent but
    // have no label.
    Strip first{.height = type.lineHeight()};
    typesetter.addLine(first, label, {0, 0, indent - gap / 2, first.height}, {type});
    first.add(strips.front(), {});
    strips.front() = first;
    return strips;
}

Strips setTick(const Line& block, const Place& place)
{
    const double side = place.style.type.size * 0.9;
    // A copy, so that the text stays next to its box even when the block is centred or set to the
    // right.
    Place beside = place;
    beside.style.alignment = Qt::AlignLeft;
    Strips strips = paragraph(place.fill(block), side * 1.6, beside);

    Strip& first = strips.front();
    const QRectF box(0, (first.height - side) / 2, side, side);
    first.addFrame(box);
    // The box is drawn in any case. Without an "on" option it stays empty, and no condition is
    // evaluated.
    if (block.options.contains("on") && place.composer.fields.holds(block.options["on"], place.scope, block)) {
        // The tick is two strokes in fractions of the box: from the left edge down to this foot,
        // then up to the top right.
        const QPointF foot = box.topLeft() + QPointF(0.4, 0.85) * side;
        first.rules.emplace_back(box.topLeft() + QPointF(0.15, 0.5) * side, foot);
        first.rules.emplace_back(foot, box.topLeft() + QPointF(0.9, 0.12) * side);
    }
    return strips;
}

Strips setSpace(const Line& block, const Place& /*place*/)
{
    return {{.height = block.number("height", 3) * kMm}};
}

Strips setRule(const Line& /*block*/, const Place& place)
{
    return {{.height = 2 * kMm, .rules = {{0, kMm, place.width, kMm}}}};
}

Strips setPageBreak(const Line& /*block*/, const Place& /*place*/)
{
    return {{.breaksPage = true}};
}

Strips setStack(const Line& block, const Place& place)
{
    // Without a border the children's strips stay apart and can flow over pages, unless "keep"
    // joins them. With a border they always form one strip.
    if (!block.has("border")) {
        Strips strips = setBlocks(block.children, place);
        return block.has("keep") ? Strips{joined(strips)} : strips;
    }
    constexpr double padding = 2.5 * kMm;
    Strip box;
    // The children are set narrower by the padding on both sides and shifted by it. The padding at
    // the bottom is added afterwards, and the frame comes last because it needs the final height.
    box.add(joined(setBlocks(block.children, place.within(place.width - 2 * padding))), {padding, padding});
    box.height += padding;
    box.addFrame({0, 0, place.width, box.height});
    return {box};
}

Strips setBeside(const Line& block, const Place& place)
{
    // Hidden children are left out before the widths are shared, so they leave neither a gap nor
    // an empty column. `setBlock` does not test this itself.
    std::vector<const Line*> shown;
    for (const Line& child : block.children) {
        if (place.shows(child))
            shown.push_back(&child);
    }
    const double gap = block.number("gap", 4) * kMm;
    // The cast comes before the subtraction: with no child shown, `size() - 1` would wrap round to
    // a huge unsigned number.
    const auto widths = shareWidth(shown, place.width - gap * (static_cast<double>(shown.size()) - 1));
    Strip strip;
    double left = 0;
    for (size_t index = 0; index < shown.size(); ++index) {
        strip.add(joined(setBlock(*shown[index], place.within(widths[index]))), {left, 0});
        left += widths[index] + gap;
    }
    return {strip};
}

Strips setEach(const Line& block, const Place& place)
{
    Fields& fields = place.composer.fields;
    Strips strips;
    // The children are set anew for each run, with that run as their scope.
    for (const Scope& run : fields.runsOf(block.options.value("by", "#row"), fields.rowsFor(block, place.scope), block))
        append(strips, setBlocks(block.children, place.over(run)));
    return strips;
}

/// A picture that is missing or unreadable leaves an empty frame.
Strips setPicture(const Line& block, const Place& place)
{
    const QVariant source = place.composer.fields.rawValue(block.text(), place.scope, block);
    // The value may be an image, the bytes of an encoded one, or else text, which is taken as a
    // file name.
    const QImage image = source.typeId() == QMetaType::QImage       ? source.value<QImage>()
                         : source.typeId() == QMetaType::QByteArray ? QImage::fromData(source.toByteArray())
                                                                    : QImage(source.toString());
    Strip strip{.height = block.number("height", 40) * kMm};
    // The empty frame is 3 to 4: at the usual height of 40 mm it is 30 mm wide, or smaller in a
    // narrower place. The strip keeps its full height either way.
    const QSizeF shape = image.isNull() ? QSizeF(3, 4) : QSizeF(image.size());
    QRectF area(QPointF(), shape.scaled(place.width, strip.height, Qt::KeepAspectRatio));
    area.moveCenter({place.width / 2, strip.height / 2});
    if (image.isNull())
        strip.addFrame(area);
    else
        strip.pictures.push_back({area, image});
    return {strip};
}

Strips setBlock(const Line& block, const Place& outer)
{
    static const QHash<QString, Strips (*)(const Line&, const Place&)> setters{
        {"text", setText},   {"field", setField},     {"tick", setTick},     {"space", setSpace},
        {"rule", setRule},   {"stack", setStack},     {"beside", setBeside}, {"each", setEach},
        {"table", setTable}, {"picture", setPicture}, {"chart", setChart},   {"page-break", setPageBreak},
    };
    static const QStringList containers{"stack", "beside", "each", "table"};
    // An unknown keyword gives a null pointer, so the call at the end relies on `fail` not
    // returning.
    const auto set = setters.value(block.keyword);
    if (!set)
        block.fail(block.keyword + " belongs in a table");
    if (!block.children.empty() && !containers.contains(block.keyword))
        block.fail("nothing may be indented under " + block.keyword);
    return set(block, {outer.composer, outer.scope, outer.width, outer.style.with(block)});
}

} // namespace

// The budget belongs to the composer and is never refilled here, so it bounds the whole layout,
// not a single block.
void Composer::spend(qint64 work, const Line& line)
{
    if ((workLeft -= work) < 0)
        line.fail("the layout makes too many pages");
}

QString Place::fill(const Line& line, int text) const
{
    const QString filled = composer.fields.fill(line.text(text), scope, line);
    // Charged by the filled length, so a short pattern with a long value counts in full: 80
    // characters cost 1 + 80 / 8 = 11.
    composer.spend(1 + filled.size() / 8, line);
    return filled;
}

Strips setBlocks(const std::vector<Line>& blocks, const Place& place)
{
    Strips strips;
    for (const Line& block : blocks) {
        // Spent before the test below, so hidden blocks cost something too, also when they are
        // repeated for many rows.
        place.composer.spend(1, block);
        if (!place.shows(block))
            continue;
        // Ties this block to the last strip before it in the same list; the first block shown has
        // nothing to hold on to.
        if (block.has("attached") && !strips.empty())
            strips.back().keepsWithNext = true;
        append(strips, setBlock(block, place));
    }
    return strips;
}

// Shares `total` out among the lines. Say one asks for 30 mm and another has no options, so it
// asks for 10 mm and grows by 1. Of 100 mm the first gets 30 and the second 10 + 60 = 70. Of 20
// mm, less than the 40 asked, they get 15 and 5. When no line grows, the widths are scaled up in
// the same proportion.
std::vector<double> shareWidth(const std::vector<const Line*>& lines, double total)
{
    // The minimum of 1 mm keeps `asked` above zero, by which the widths are divided below.
    const auto widthOf = [](const Line* line) { return std::max(line->number("width", 10), 1.0) * kMm; };
    const auto growthOf = [](const Line* line) {
        return line->number("grow", line->options.contains("width") ? 0 : 1);
    };
    double asked = 0;
    double growth = 0;
    for (const Line* line : lines) {
        asked += widthOf(line);
        growth += growthOf(line);
    }
    // Gaps wider than the place make the total negative; the columns then get no width instead of
    // a negative one.
    total = std::max(total, 0.0);
    std::vector<double> widths;
    widths.reserve(lines.size());
    for (const Line* line : lines) {
        widths.push_back(growth > 0 && asked < total ? widthOf(line) + (total - asked) * (growthOf(line) / growth)
                                                     : widthOf(line) * total / asked);
    }
    return widths;
}

} // namespace quillery::layout
