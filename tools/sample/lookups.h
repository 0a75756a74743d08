#pragma once

#include "foundation/grades.h"
#include "sample/writer.h"

namespace quillery::sample {

/// The rows of the sample's `tabgrade`, as the mark forms load them.
const GradeTable& usualGradeBands();

/// Fills the lookup tables of grades, classes and the curriculum.
void writeLookups(Writer& writer);

} // namespace quillery::sample
