/*
 * Keeps a fixed table of colour schemes and computes a scheme's shades on request. `shadesOf`
 * starts at the row's first colour and takes off `step` for each further shade, and `lateStep` as
 * well once a channel has dropped below zero.
 */
#include "session/gradients.h"

#include <algorithm>

namespace quillery::session {

namespace {

constexpr size_t kShadeCount = 62;

constexpr Gradient kGradients[] = {
    {"CmdRed", "CmdRed", {255, 250, 250}, {0, 8, 8}, {8, 0, 0}, "student1.gif"},
    {"CmdBlue", "CmdBlue", {250, 250, 255}, {8, 8, 0}, {0, 0, 8}, "student2.gif"},
    {"CmdGreen", "CmdGreen", {250, 255, 250}, {8, 0, 8}, {0, 8, 0}, "student3.gif"},
    {"CmdYellow", "CmdYellow", {255, 255, 250}, {0, 0, 8}, {8, 8, 0}, "student4.gif"},
    {"CmdCYAN", "CmdCYAN", {250, 255, 255}, {8, 0, 0}, {0, 8, 8}, "student5.gif"},
    {"CmdViolet", "CmdViolet", {250, 255, 250}, {0, 8, 0}, {8, 0, 8}, "student6.gif"},
    {"CmdGray", "CmdGray", {255, 255, 255}, {4, 4, 4}, {}},
    {"CmdRed2", "CmdRed2", {255, 255, 255}, {0, 8, 4}, {8, 0, 0}},
    {"Command1", "CmdCYAN", {250, 255, 255}, {8, 0, 0}, {0, 8, 8}},
    {"SemesterColor", "Semester", {241, 248, 248}, {8, 0, 0}, {0, 4, 4}},
    {"CmdGreen2", "CmdGreen2", {253, 245, 173}, {3.5, 2.7, 2.7}, {}, "student3.gif"},
};

void subtract(Gradient::Channels& colour, const Gradient::Channels& step)
{
    // Clamps before subtracting, not after, so a spent channel drops below zero again in each
    // round and keeps `lateStep` coming.
    std::ranges::transform(colour, step, colour.begin(),
                           [](double channel, double amount) { return std::max(channel, 0.0) - amount; });
}

} // namespace

std::span<const Gradient> gradients()
{
    return kGradients;
}

std::vector<QColor> shadesOf(const Gradient& gradient)
{
    std::vector<QColor> shades;
    Gradient::Channels colour = gradient.start;
    while (shades.size() < kShadeCount) {
        shades.emplace_back(qRound(colour[0]), qRound(colour[1]), qRound(colour[2]));
        subtract(colour, gradient.step);
        // For `CmdRed`, green and blue are 2 in the 32nd shade and would then be -6, so red begins
        // to fall: the 33rd shade is (247, 0, 0) and the last (15, 0, 0). The second subtraction
        // also lifts the -6 to 0 before the shade is stored.
        if (std::ranges::min(colour) < 0)
            subtract(colour, gradient.lateStep);
    }
    return shades;
}

} // namespace quillery::session
