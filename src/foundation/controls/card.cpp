/*
 * Paints a rounded, borderless panel in the theme's card colour behind whatever child widgets are
 * laid out on it.
 */
#include "foundation/controls/card.h"

#include "foundation/theme.h"

#include <QPainter>

namespace quillery {

Card::Card(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void Card::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::kCard);
    painter.drawRoundedRect(rect(), 8, 8);
}

} // namespace quillery
