#include "foundation/controls/full_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quillery {

namespace {
constexpr const char* kPassesFocus = "passesFocusWhenFull";
} // namespace

void passFocusWhenFull(QLineEdit* box)
{
    // A box that is made a date box after it was made a masked box must not pass the focus twice.
    if (box->property(kPassesFocus).toBool())
        return;
    box->setProperty(kPassesFocus, true);

    QObject::connect(box, &QLineEdit::textEdited, box, [box] {
        // An input mask sets the width too. Only a key that fills the last place moves on, not one typed in the middle.
        if (box->cursorPosition() < box->maxLength())
            return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(box, &tab);
    });
}

} // namespace quillery
