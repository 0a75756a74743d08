#include "subject_register/subject_register.h"

#include "subject_register/register_form.h"

namespace quillery::subject_register {

void visitRegister(Form& caller, const QString& formName)
{
    caller.whileHidden([&] { RegisterForm(registerVariant(formName), caller.session(), caller.parentWidget()).run(); });
}

} // namespace quillery::subject_register
