#pragma once

#include "foundation/form.h"

namespace quillery::reports {

/// The program's logo. A double-click on it closes `form`.
QWidget* makeLogo(const QString& name, int side, Form& form);

} // namespace quillery::reports
