/*
 * Rounds numbers to a given count of decimals, as a number or as text.
 */
#include "platform/decimals.h"

#include <cmath>

namespace quillery {

double roundedTo(double number, int decimals)
{
    const double scale = std::pow(10, decimals);
    // 1.005 * 100 comes to 100.49999999999999; the small factor lifts it past 100.5, so the result
    // is 1.01.
    const double rounded = std::round(number * scale * (1 + 1e-13)) / scale;
    return rounded == 0 ? 0 : rounded;
}

QString withDecimals(double number, int decimals)
{
    return QString::number(roundedTo(number, decimals), 'f', decimals);
}

} // namespace quillery
