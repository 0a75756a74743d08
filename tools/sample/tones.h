#pragma once

#include <QByteArray>
#include <QList>

namespace quillery::sample {

/// A WAV file of notes, given in hertz, that are struck together and die away within `milliseconds`.
QByteArray struckNotes(const QList<double>& notes, int milliseconds);

} // namespace quillery::sample
