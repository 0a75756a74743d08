/*
 * Paints the entry screens' pictures and backdrop in scaled coordinates, so one set of numbers
 * serves any size. `badge` prepares a transparent image and the round shaded ground, then hands
 * the painter to a callback for the emblem; `logoPicture` and `toolsPicture` differ in that
 * callback. `paintBackdrop` draws with a painter that belongs to its caller.
 */
#include "session/artwork.h"

#include "foundation/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace quillery::session {

namespace {

constexpr QColor kGold{255, 205, 104};

/// `drawEmblem` paints on a square of 100 by 100.
QImage badge(int side, const std::function<void(QPainter&)>& drawEmblem)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` holds undefined pixels, so the corners outside the circle have to be cleared.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(side / 100.0, side / 100.0);

    QLinearGradient shade(20, 0, 80, 100);
    shade.setColorAt(0, theme::kAccent.lighter(118));
    shade.setColorAt(1, theme::kAccent.darker(118));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(1, 1, 98, 98));
    drawEmblem(painter);
    return picture;
}

void drawQuill(QPainter& painter)
{
    QPainterPath vane({36, 62});
    vane.cubicTo(34, 40, 52, 22, 77, 19);
    vane.cubicTo(76, 28, 73, 35, 69, 41);
    vane.lineTo(60, 43);
    vane.lineTo(66, 46);
    vane.cubicTo(59, 56, 49, 62, 36, 62);
    painter.fillPath(vane, theme::kOnBrand);

    QPainterPath shaft({39, 58});
    shaft.quadTo(49, 42, 64, 30);
    painter.strokePath(shaft, QPen(theme::kAccent, 1.4, Qt::SolidLine, Qt::RoundCap));

    QPainterPath nib({36.5, 58});
    nib.lineTo(28, 75);
    nib.lineTo(40.5, 60.5);
    painter.fillPath(nib, theme::kOnBrand);

    QPainterPath ink({29, 78});
    ink.cubicTo(42, 71, 50, 84, 69, 75);
    painter.strokePath(ink, QPen(kGold, 2.4, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

QImage logoPicture(int side)
{
    return badge(side, drawQuill);
}

QImage toolsPicture(int side)
{
    return badge(side, [side](QPainter& painter) {
        // At a side of 480 the emblem covers about 221 pixels and the icon is asked for at 240, so
        // it is shrunk a little and not enlarged.
        painter.drawPixmap(QRect(27, 27, 46, 46), theme::icon("tools", theme::kOnBrand).pixmap(side / 2));
    });
}

void paintBackdrop(QPainter& painter, const QRect& area)
{
    // The forms draw their border with the same painter afterwards, so its scale and hints are put
    // back at the end.
    painter.save();
    painter.fillRect(area, theme::kBrand);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // From here on 1 is the full width or height: in an area 380 high the first wave starts 266
    // down at the left edge.
    painter.scale(area.width(), area.height());
    // The second wave lies wholly inside the first, so that part is darkened twice.
    for (const auto& [left, right] : {std::pair(0.70, 0.56), std::pair(0.84, 0.80)}) {
        QPainterPath wave({0, left});
        wave.cubicTo(0.35, left + 0.14, 0.6, right - 0.1, 1, right);
        wave.lineTo(1, 1);
        wave.lineTo(0, 1);
        painter.fillPath(wave, QColor(0, 20, 40, 30));
    }
    painter.restore();
}

QFont displayFont(int pixelSize)
{
    QFont font = theme::font(theme::Text::Title);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace quillery::session
