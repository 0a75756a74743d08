#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>

#include <compare>
#include <memory>
#include <tuple>
#include <vector>

namespace quillery::layout {

/// Pages are measured in tenths of a millimetre, whatever they are later drawn on.
inline constexpr double kMm = 10;

inline constexpr QColor kShade(0xEC, 0xEF, 0xF2);

struct Type {
    int size = 0; ///< In page units.
    bool bold = false;
    int stretch = 100; ///< The letters' width in per cent.

    QFont font() const;
    /// Room for a tone mark over a vowel above, and for a vowel below.
    double lineHeight() const { return size * 1.55; }
    bool operator<(const Type& other) const
    {
        return std::tie(size, bold, stretch) < std::tie(other.size, other.bold, other.stretch);
    }
};

/// A slice of a page that is never divided: a line of text, a table row, a chart. Positions are from its top left.
struct Strip {
    struct Text {
        QString text;
        QPointF baseline;
        Type type;
        bool upright = false;
    };
    struct Fill {
        QRectF area;
        QColor colour;
    };
    struct Picture {
        QRectF area;
        QImage image;
    };

    double height = 0;
    double give = 0; ///< How much lower it may be made when that saves a page.
    bool keepsWithNext = false;
    bool breaksPage = false;
    std::shared_ptr<const Strip> heading; ///< Repeated above this strip when it comes first on a page.

    std::vector<Fill> fills;
    std::vector<QLineF> rules;
    std::vector<QLineF> dottedRules;
    std::vector<Picture> pictures;
    std::vector<Text> texts;

    void addFrame(const QRectF& area);
    /// Takes in what `other` shows, moved by `offset`, and grows to hold it.
    void add(const Strip& other, QPointF offset);
    /// Takes `amount` off the height, half above the texts and half below.
    void tighten(double amount);
};

using Strips = std::vector<Strip>;

/// One strip of `strips` set under each other.
Strip joined(const Strips& strips);

} // namespace quillery::layout
