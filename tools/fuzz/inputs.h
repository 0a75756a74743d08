#pragma once

#include "task_form/pupil_model.h"

#include <memory>

namespace quillery::fuzz {

/// The first pupils of the sample.
inline const QStringList kPupilIds{"00101", "00102", "00103"};

/// A grid of these pupils in which nothing is entered.
std::unique_ptr<PupilModel> emptyGrid(int columns);

/// Puts the input where a reader will look for it. Nothing waits for the disk, as it does for the program's own files.
void writeInput(const QString& path, const QByteArray& bytes);

} // namespace quillery::fuzz
