#pragma once

#include <QString>

namespace quillery {

/// A cell's text as it stands between tags. What XML cannot carry is written as "_x000D_".
QString toSheetText(const QString& text);

/// Undoes the "_x000D_" notation in a text that the XML parser has read.
QString fromSheetText(const QString& text);

} // namespace quillery
