/*
 * Draws a plain-text label that shortens its middle when space runs out, so both ends of a path
 * stay readable; text() keeps the full wording.
 */
#include "answer_sheets/elided_label.h"

#include <QPainter>

namespace quillery::answer_sheets {

ElidedLabel::ElidedLabel(const QString& name, const QString& text, theme::Text type, QColor colour)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(theme::font(type));
    theme::setTextColour(this, colour);
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawText(rect(), Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

} // namespace quillery::answer_sheets
