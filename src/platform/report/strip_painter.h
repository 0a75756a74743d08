#pragma once

#include "platform/report/strip.h"

#include <QGlyphRun>
#include <QHash>

#include <map>

class QPainter;

namespace quillery::layout {

/// Draws strips, in page units, for the length of one print.
class StripPainter {
public:
    explicit StripPainter(QPainter& painter) : m_painter(painter) {}

    void paint(const Strip& strip);

private:
    void paintText(const Strip::Text& text);
    void paintAsGlyphs(const std::vector<const Strip::Text*>& texts);
    const QList<QGlyphRun>& glyphsOf(const Strip::Text& text);

    QPainter& m_painter;
    std::map<Type, QHash<QString, QList<QGlyphRun>>> m_shaped;
};

} // namespace quillery::layout
