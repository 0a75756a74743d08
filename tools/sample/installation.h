#pragma once

#include "platform/result.h"

namespace quillery::sample {

inline constexpr int kUsualPupils = 120;
/// Pupil numbers have five digits.
inline constexpr int kMostPupils = 99000;

/// Writes the sounds and the stand-in pictures that every program folder has.
Status writeProgramMedia(const QString& folder);

/// Makes a whole program folder, with the records in its "records", and returns the path of the main record.
/// `folder` must be new or empty, so that nothing of a real installation is ever overwritten.
Result<QString> makeInstallation(const QString& folder, int pupils = kUsualPupils);

} // namespace quillery::sample
