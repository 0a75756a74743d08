/*
 * Gives the program's buttons their common look and keys, and the coloured ones their change of
 * shade under the pointer. `HoverButton` adds only the colours and leaves the rest of each event
 * to `Button`.
 */
#include "foundation/controls/buttons.h"

#include "foundation/theme.h"

#include <QKeyEvent>

namespace quillery {

namespace {

constexpr int kHeight = 34;

struct Shades {
    QColor entered;
    QColor left;
};

// Indexed by `HoverButton::Kind`, so the rows must keep the order of its enumerators: green, red,
// yellow, blue.
constexpr Shades kShades[] = {
    {{151, 255, 151}, {202, 255, 202}},
    {{255, 166, 166}, {255, 198, 198}},
    {{255, 255, 111}, {255, 255, 204}},
    {{168, 211, 255}, {204, 230, 255}},
};

} // namespace

Button::Button(const QString& name, const ButtonFace& face, QWidget* parent) : QPushButton(face.caption, parent)
{
    setObjectName(name);
    setToolTip(face.toolTip);
    setAccessibleName(face.toolTip.isEmpty() ? face.caption : face.toolTip);
    setCursor(Qt::PointingHandCursor);
    // Enter in a box moves on; it must never press a button that happens to be the first.
    setAutoDefault(false);
    if (!face.icon.isEmpty()) {
        setIcon(theme::icon(face.icon));
        setIconSize({18, 18});
    }
}

QSize Button::sizeHint() const
{
    // A picture button is 40 wide; one with a caption gets 12 more than Qt proposes.
    return {text().isEmpty() ? kHeight + 6 : QPushButton::sizeHint().width() + 12, kHeight};
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // With auto-default off, Enter would not press even the focused button, so it is handled here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

HoverButton::HoverButton(Kind kind, const QString& name, const ButtonFace& face, QWidget* parent)
    : Button(name, face, parent), m_kind(kind)
{
    theme::setBackColour(this, kShades[m_kind].left);
}

void HoverButton::enterEvent(QEnterEvent* event)
{
    theme::setBackColour(this, kShades[m_kind].entered);
    Button::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    // Once the flag is set, the stronger shade stays from the next entry on.
    if (!m_keepsEnteredColour)
        theme::setBackColour(this, kShades[m_kind].left);
    Button::leaveEvent(event);
}

} // namespace quillery
