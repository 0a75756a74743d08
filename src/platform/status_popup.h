#pragma once

#include <QString>

namespace quillery {

/// Shows the first 255 characters of `text` in the status pop-up and returns at once. The pop-up goes at the next key
/// or click, or after `timeoutMs` when that is above 0. It is redrawn at most every 50 ms, so a loop may set it freely.
void xDisplay(const QString& text, int timeoutMs = 0);

void hideStatus();

/// What the pop-up says now; empty when it is gone.
QString statusText();

} // namespace quillery
