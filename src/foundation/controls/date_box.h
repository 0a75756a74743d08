#pragma once

class QLineEdit;

namespace quillery {

/// Makes `box` take a date text, and keep the focus until it is blank or plausible.
void makeDateBox(QLineEdit* box);

} // namespace quillery
