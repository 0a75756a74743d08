/*
 * Runs a register form on the caller's session and keeps its readiness in a local, since the form
 * dies with the callback.
 */
#include "subject_register/subject_register.h"

#include "subject_register/register_form.h"

namespace quillery::subject_register {

bool visitRegister(Form& caller, const QString& formName)
{
    bool ready = false;
    caller.whileHidden([&] {
        RegisterForm form(registerVariant(formName), caller.session(), caller.parentWidget());
        form.run();
        ready = form.isReady();
    });
    return ready;
}

} // namespace quillery::subject_register
