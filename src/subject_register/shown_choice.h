#pragma once

#include "foundation/controls/chooser.h"
#include "subject_register/subject.h"

namespace quillery::subject_register {

/// A drop-down list that can be looked through, but on which nothing else can be chosen.
class ShownChoice : public Chooser {
    Q_OBJECT

public:
    /// A `code` that is none of the choices is shown as it stands.
    ShownChoice(const QString& name, const Choices& choices, const QString& code);

    void dropOpenOnFocus() { m_dropsOpen = true; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_dropsOpen = false;
};

} // namespace quillery::subject_register
