#pragma once

#include "platform/report/layout_line.h"
#include "platform/report/strip.h"

#include <QFontMetricsF>
#include <QHash>

#include <map>

namespace quillery::layout {

struct Style {
    Type type;
    Qt::Alignment alignment = Qt::AlignLeft;

    /// This style as changed by the line's `size`, `bold`, `left`, `centre` and `right`.
    Style with(const Line& line) const;
    Style aligned(Qt::Alignment other) const { return {type, other}; }
    Style bold() const { return {{type.size, true}, alignment}; }
};

/// A type size in points, in page units.
int typeSize(double points);

/// Measures, wraps and places texts. Nothing it places is ever cut.
class Typesetter {
public:
    double width(const QString& text, Type type);
    /// At least one line. A word that is too long is divided, unless `keepWords`.
    QStringList wrap(const QString& text, Type type, double room, bool keepWords = false);

    /// One line in the middle of the area's height, in narrower and smaller type when it is too wide.
    void addLine(Strip& strip, const QString& text, const QRectF& area, Style style);
    /// `lines` downwards from the top of the area.
    void addLines(Strip& strip, const QStringList& lines, const QRectF& area, const Style& style);
    /// Reading upwards from the bottom of the area, wrapped and made smaller until it fits.
    void addUpright(Strip& strip, const QString& text, const QRectF& area, Type type);

private:
    struct Face {
        QFontMetricsF metrics;
        QHash<QString, double> widths;
    };

    std::map<Type, Face> m_faces;
};

} // namespace quillery::layout
