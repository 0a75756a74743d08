/*
 * Fills numbered placeholders in a text in a single pass.
 */
#include "platform/message.h"

namespace quillery {

QString substituted(const QString& pattern, const QStringList& values)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        // With two values, "%3", "%0" and a "%" at the very end stay as written.
        const int number = pattern[at] == '%' && at + 1 < pattern.size() ? pattern[at + 1].digitValue() : 0;
        if (number >= 1 && number <= values.size()) {
            text += values[number - 1];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace quillery
