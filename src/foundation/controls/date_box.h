#pragma once

class QLineEdit;

namespace quillery {

/// Makes `box` take a date text, keep the focus until it is blank or plausible, and pass it on once typed full.
void makeDateBox(QLineEdit* box);

} // namespace quillery
