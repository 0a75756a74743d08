/*
 * Builds labels through one function, makeLabel, to which the caption and heading variants pass a
 * fixed font and colour.
 */
#include "foundation/controls/labels.h"

namespace quillery {

QLabel* makeLabel(const QString& name, const QString& text, theme::Text type, QColor colour)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Body text in the standard ink sets neither font nor colour, so such a label keeps what it
    // inherits.
    if (type != theme::Text::Body)
        label->setFont(theme::font(type));
    if (colour != theme::kInk)
        theme::setTextColour(label, colour);
    return label;
}

QLabel* makeCaption(const QString& text, const QString& name)
{
    return makeLabel(name, text, theme::Text::Body, theme::kInkSoft);
}

QLabel* makeHeading(const QString& text, const QString& name)
{
    return makeLabel(name, text, theme::Text::Strong, theme::kBrand);
}

QLabel* wrapping(QLabel* label)
{
    label->setWordWrap(true);
    // Lets a layout make the label narrower than its longest word would otherwise allow.
    label->setMinimumWidth(1);
    return label;
}

} // namespace quillery
