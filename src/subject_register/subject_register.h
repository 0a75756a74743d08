#pragma once

#include <QString>

namespace quillery {
class Form;
}

namespace quillery::subject_register {

/// Hides `caller` and shows the register form of that name for the session's subject until it is closed.
/// The caller then reads the subject again, unless the register could not be set up: then it has changed nothing, and
/// the result is false.
bool visitRegister(Form& caller, const QString& formName);

} // namespace quillery::subject_register
