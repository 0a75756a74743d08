#pragma once

#include <QString>

namespace quillery::sample {

/// Enciphers a value as the registrar does; `MyDecrypt` with the same width undoes it. A "#" in the text is lost.
QString MyEncrypt(const QString& text, int width);

} // namespace quillery::sample
