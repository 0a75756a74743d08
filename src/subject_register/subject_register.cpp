#include "subject_register/subject_register.h"

#include "foundation/form.h"

namespace quillery::subject_register {

void visitRegister(Form& caller, const QString& formName)
{
    caller.whileHidden([&] { Form(formName, caller.session(), caller.parentWidget()).run(); });
}

} // namespace quillery::subject_register
