/*
 * Draws the marks of a strip in layers: fills, pictures, rules, then texts, so that shading never
 * covers a rule or a letter. For a PDF the level texts are grouped by type and drawn as batches of
 * glyphs; otherwise, and for upright texts, each is drawn by itself. Shaped texts are kept as long
 * as the painter object, so a text repeated on later pages need not be shaped again.
 */
#include "platform/report/strip_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace quillery::layout {

void StripPainter::paint(const Strip& strip)
{
    for (const Strip::Fill& fill : strip.fills)
        m_painter.fillRect(fill.area, fill.colour);
    for (const Strip::Picture& picture : strip.pictures)
        m_painter.drawImage(picture.area, picture.image);

    const QColor ruleColour(0x50, 0x50, 0x50);
    m_painter.setPen(QPen(ruleColour, 0.15 * kMm));
    m_painter.drawLines(strip.rules.data(), static_cast<int>(strip.rules.size()));
    m_painter.setPen(QPen(ruleColour, 0.2 * kMm, Qt::DotLine));
    m_painter.drawLines(strip.dottedRules.data(), static_cast<int>(strip.dottedRules.size()));

    // The preview would record bare glyphs as outlines, which is slow and large; it gets the texts.
    const bool takesGlyphs = m_painter.paintEngine()->type() == QPaintEngine::Pdf;
    // Points into the strip's own texts, which stay unchanged while it is painted.
    std::map<Type, std::vector<const Strip::Text*>> byType;
    m_painter.setPen(Qt::black);
    for (const Strip::Text& text : strip.texts) {
        if (takesGlyphs && !text.upright)
            byType[text.type].push_back(&text);
        else
            paintText(text);
    }
    for (const auto& [type, texts] : byType)
        paintAsGlyphs(texts);
}

void StripPainter::paintText(const Strip::Text& text)
{
    m_painter.setFont(text.type.font());
    if (!text.upright)
        return m_painter.drawText(text.baseline, text.text);
    // Moving the origin to the baseline before turning lets the text run upwards from that point;
    // turning first would turn the offset too. The restore keeps later texts level.
    m_painter.save();
    m_painter.translate(text.baseline);
    m_painter.rotate(-90);
    m_painter.drawText(QPointF(), text.text);
    m_painter.restore();
}

/// A page holds a thousand marks but few different ones: each is shaped once, and all of a font are drawn at once.
void StripPainter::paintAsGlyphs(const std::vector<const Strip::Text*>& texts)
{
    // Glyphs and positions run in parallel: the glyph at an index is drawn at the position with
    // the same index.
    struct Batch {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<Batch> batches;
    for (const Strip::Text* text : texts) {
        for (const QGlyphRun& run : glyphsOf(*text)) {
            // One text can give several runs when a fallback font supplies some of its letters, so
            // batches go by the raw font and not by the type.
            auto batch = std::ranges::find(batches, run.rawFont(), &Batch::font);
            if (batch == batches.end())
                batch = batches.insert(batch, Batch{run.rawFont()});
            batch->glyphs += run.glyphIndexes();
            for (const QPointF& position : run.positions())
                batch->positions << text->baseline + position;
        }
    }
    for (const Batch& batch : batches) {
        QGlyphRun run;
        run.setRawFont(batch.font);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        m_painter.drawGlyphRun({}, run);
    }
}

const QList<QGlyphRun>& StripPainter::glyphsOf(const Strip::Text& text)
{
    // An empty list means not shaped yet. The reference holds only until the next new text enters
    // the hash, so use it before calling again.
    QList<QGlyphRun>& runs = m_shaped[text.type][text.text];
    if (runs.isEmpty()) {
        QTextLayout layout(text.text, text.type.font());
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Puts the baseline at height 0: with an ascent of 30 the line's top goes to -30. The runs
        // can then be reused at any baseline by adding it to their positions.
        line.setPosition({0, -line.ascent()});
        runs = layout.glyphRuns();
    }
    return runs;
}

} // namespace quillery::layout
