#pragma once

#include "sample/writer.h"

namespace quillery::sample {

/// Fills `tabqsdq`, `tabqeq` and `tabeq`. The items' sentences are placeholders, and the SDQ key is made up: the items
/// take turns on scales 1 to 5 and earn 0, 1, 2 for the answers 1, 2, 3, except 16 to 19, which earn 2, 1, 0.
void writeQuestionnaires(Writer& writer);

} // namespace quillery::sample
