#pragma once

#include "foundation/session.h"

namespace quillery {

/// Starts playing a WAV file of the program folder. Silent when the installation lacks it.
void PlayWave1(const Session& session, const QString& file);

/// The click of pads and buttons.
void PlayTypeWave(const Session& session);

} // namespace quillery
