#pragma once

#include <QString>

namespace quillery {

/// Starts playing a WAV file and returns. Silent when there is no such file or no device.
void playSound(const QString& path);

} // namespace quillery
