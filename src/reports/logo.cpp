/*
 * Builds a fixed square picture box whose double-click rejects the form.
 */
#include "reports/logo.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/photo_box.h"
#include "session/artwork.h"

namespace quillery::reports {

QWidget* makeLogo(const QString& name, int side, Form& form)
{
    auto* logo = new PhotoBox(name);
    logo->setFixedSize(side, side);
    logo->setPicture(session::logoPicture(2 * side));
    // The form is the connection's context, so its destruction also ends the lambda that refers to
    // it.
    QObject::connect(logo, &PhotoBox::doubleClicked, &form, [&form] { runAction(&form, [&form] { form.reject(); }); });
    return logo;
}

} // namespace quillery::reports
