#pragma once

class QLineEdit;

namespace quillery {

/// Makes `box`, a text of fixed width, hand the focus on as Tab would once the teacher has typed it full, so that a
/// date or a time is entered without reaching for Tab. A check on leaving the box still has its say.
void passFocusWhenFull(QLineEdit* box);

} // namespace quillery
