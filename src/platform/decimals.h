#pragma once

#include <QString>

namespace quillery {

/// Halves go away from zero, also those that a double holds a hair short, such as 1.005. It never gives -0.
double roundedTo(double number, int decimals);
/// The same as a text with exactly that many decimals.
QString withDecimals(double number, int decimals);

} // namespace quillery
