/*
 * Paints the sample's passport photos and the school badge with QPainter and encodes them as JPEG.
 * A portrait is built from back to front on a canvas of fixed size: backdrop, long hair, shoulders
 * and neck, then face, hair, eyes and mouth, so a later shape covers what lies under it. The
 * drawing helpers share the constant rectangles and rely on portrait() having switched the outline
 * pen off.
 */
#include "sample/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace quillery::sample {

namespace {

constexpr QRgb kBackdrops[] = {0x7fb2e0, 0x6fa3d6, 0x8ec1e6, 0x86b9c9, 0x9ab4e0};
constexpr QRgb kSkins[] = {0xf1c9a5, 0xe3b38a, 0xd49f73};
constexpr QRgb kHair = 0x2b2320;
constexpr QRgb kNavy = 0x23365e;
constexpr QRgb kGold = 0xf2c12e;

constexpr QSize kSize{150, 190};
// Reaches down to y = 250 on a canvas 190 high, so the lower part of the ellipse is cut off and
// the rest reads as shoulders.
const QRectF kShoulders(15, 140, 120, 110);
const QRectF kNeck(63, 112, 24, 36);
const QRectF kFace(40, 42, 70, 84);

QByteArray asJpeg(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "JPEG", 88);
    return buffer.data();
}

void drawOutline(QPainter& painter)
{
    painter.setBrush(QColor(0xb4bcc6));
    painter.drawEllipse(kShoulders);
    painter.drawRect(kNeck);
    painter.drawEllipse(kFace);
}

void drawBody(QPainter& painter, Sitter sitter, QColor skin)
{
    painter.setBrush(QColor(sitter == Sitter::Teacher ? 0xc2a36b : 0xfafafa));
    painter.drawEllipse(kShoulders);
    painter.setBrush(skin.darker(108));
    painter.drawRect(kNeck);
    painter.drawPolygon(QPolygonF({{63, 147}, {87, 147}, {75, 163}}));
    if (sitter == Sitter::Girl) {
        painter.setBrush(QColor(kNavy));
        // The corners are listed crosswise, so the outline crosses itself and fills as two
        // triangles, a bow.
        painter.drawPolygon(QPolygonF({{59, 160}, {91, 176}, {91, 160}, {59, 176}}));
    }
}

void drawHead(QPainter& painter, QColor skin, int variation)
{
    painter.setBrush(skin);
    painter.drawEllipse(kFace);
    painter.setBrush(QColor(kHair));
    // Qt counts angles in sixteenths of a degree, hence the factors of 16. Variation 7 starts the
    // chord at 8 + 3 * 4 = 20 degrees.
    painter.drawChord(QRectF(37, 33, 76, 84), (8 + variation % 4 * 4) * 16, 150 * 16);
    for (const qreal x : {61.0, 89.0})
        painter.drawEllipse(QPointF(x, 85), 3.2, 3.8);
    // The pen stays set on the painter, so the mouth has to come last.
    painter.setPen(QPen(QColor(0xa5533f), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(63, 96, 24, 10 + variation % 3 * 2), 205 * 16, 130 * 16);
}

} // namespace

QByteArray portrait(Sitter sitter, int variation)
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(QColor(sitter == Sitter::Nobody ? 0xe9edf2 : kBackdrops[variation % std::size(kBackdrops)]));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (sitter == Sitter::Nobody) {
        drawOutline(painter);
    } else {
        const QColor skin(kSkins[variation % std::size(kSkins)]);
        if (sitter != Sitter::Boy) {
            painter.setBrush(QColor(kHair));
            painter.drawRoundedRect(QRectF(33, 35, 84, sitter == Sitter::Teacher ? 116 : 92), 36, 36);
        }
        drawBody(painter, sitter, skin);
        drawHead(painter, skin, variation);
    }
    return asJpeg(image);
}

QByteArray schoolBadge()
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the origin in the middle, each turn of 72 degrees below swings the next petal around
    // the centre, and five of them close the circle.
    painter.translate(QRectF(image.rect()).center());
    painter.setPen(QPen(QColor(kGold), 4));
    painter.setBrush(QColor(kNavy));
    painter.drawEllipse(QPointF(), 66, 66);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kGold));
    painter.drawEllipse(QPointF(), 7, 7);
    for (int petal = 0; petal < 5; ++petal) {
        painter.drawEllipse(QPointF(0, -32), 14, 21);
        painter.rotate(72);
    }
    return asJpeg(image);
}

} // namespace quillery::sample
