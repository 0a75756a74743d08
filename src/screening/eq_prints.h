#pragma once

#include "screening/eq_rules.h"

namespace quillery {
class Form;
}

// Each asks for rooms, and shows what is stored for one measurement of the session's year.
namespace quillery::screening {

/// What `Before` and `After` are called.
inline const QStringList kMeasurementNames{"ก่อน", "หลัง"};

void printEqList(Form& form, EqColumn measurement);
void printEqTally(Form& form, EqColumn measurement);

} // namespace quillery::screening
