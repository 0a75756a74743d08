/*
 * Makes, merges and lowers strips, the slices from which pages are built. Merging copies the marks
 * and the height but not `give`, `keepsWithNext`, `breaksPage` or `heading`, so whatever depends
 * on those must be done before strips are joined.
 */
#include "platform/report/strip.h"

#include <algorithm>

namespace quillery::layout {

QFont Type::font() const
{
    QFont font(QStringLiteral("Laksaman"));
    // In pixels rather than points, so the size is in page units and does not change with the
    // resolution of the device.
    font.setPixelSize(size);
    font.setBold(bold);
    font.setStretch(stretch);
    // Hinted widths would differ between the measuring and the printer.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Strip::addFrame(const QRectF& area)
{
    rules.insert(rules.end(), {{area.topLeft(), area.topRight()},
                               {area.bottomLeft(), area.bottomRight()},
                               {area.topLeft(), area.bottomLeft()},
                               {area.topRight(), area.bottomRight()}});
}

void Strip::add(const Strip& other, QPointF offset)
{
    for (const Fill& fill : other.fills)
        fills.push_back({fill.area.translated(offset), fill.colour});
    for (const QLineF& rule : other.rules)
        rules.push_back(rule.translated(offset));
    for (const QLineF& rule : other.dottedRules)
        dottedRules.push_back(rule.translated(offset));
    for (const Picture& picture : other.pictures)
        pictures.push_back({picture.area.translated(offset), picture.image});
    for (const Text& text : other.texts)
        texts.push_back({text.text, text.baseline + offset, text.type, text.upright});
    // The height never shrinks: 40 added at an offset of 100 makes 140, while something added
    // inside leaves it alone.
    height = std::max(height, offset.y() + other.height);
}

void Strip::tighten(double amount)
{
    height -= amount;
    for (Fill& fill : fills)
        fill.area.setBottom(std::min(fill.area.bottom(), height));
    // Only what reaches below the new height moves. Lowering 70 by 10 brings a bottom rule from 70
    // to 60, leaves a top rule at 0 and raises the baselines by 5.
    for (QLineF& rule : rules)
        rule.setLine(rule.x1(), std::min(rule.y1(), height), rule.x2(), std::min(rule.y2(), height));
    for (Text& text : texts)
        text.baseline.ry() -= amount / 2;
}

Strip joined(const Strips& strips)
{
    Strip whole;
    for (const Strip& strip : strips)
        whole.add(strip, {0, whole.height});
    return whole;
}

} // namespace quillery::layout
