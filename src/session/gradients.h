#pragma once

#include <QColor>

#include <array>
#include <span>
#include <vector>

namespace quillery::session {

/// A colour scheme of the main screen: a run of shades that darken step by step, and perhaps a background picture.
struct Gradient {
    using Channels = std::array<double, 3>; ///< Red, green, blue.

    const char* button;
    const char* caption;
    Channels start;
    Channels step;
    Channels lateStep; ///< Taken as well, once the fastest channel has run out.
    const char* picture = "";
};

std::span<const Gradient> gradients();

/// Its 62 shades, lightest first.
std::vector<QColor> shadesOf(const Gradient& gradient);

} // namespace quillery::session
