/*
 * Paints an image, or an icon on a plain ground, clipped to a rounded outline. setPicture() stores
 * the image and asks for a repaint; the fitting is worked out afresh in each paintEvent(), so it
 * follows the widget's size.
 */
#include "foundation/controls/photo_box.h"

#include "foundation/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace quillery {

PhotoBox::PhotoBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
}

void PhotoBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void PhotoBox::paintEvent(QPaintEvent* /*event*/)
{
    const auto centred = [this](QSize size) {
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect());
    };
    // A picture of 300 by 400 in a box of 120 by 120 is drawn 90 by 120, centred.
    const QRect area = m_picture.isNull() ? rect() : centred(m_picture.size().scaled(size(), Qt::KeepAspectRatio));

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(area, 6, 6);
    painter.setClipPath(outline);
    if (m_picture.isNull()) {
        const int side = std::min(width(), height()) * 2 / 3;
        painter.fillRect(area, theme::kButton);
        theme::icon("person-fill", theme::kLine).paint(&painter, centred({side, side}));
    } else {
        // Scaled to device pixels to stay sharp: at a ratio of 2, an area of 90 by 120 gets 180 by
        // 240. The area already has the right proportions.
        const QSize pixels = area.size() * devicePixelRatio();
        painter.drawImage(area, m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void PhotoBox::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    emit doubleClicked();
}

} // namespace quillery
