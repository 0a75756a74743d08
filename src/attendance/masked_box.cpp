/*
 * Lets digits be typed into a fixed pattern and gives back the text shown, or the value last set
 * if the display has not changed since.
 */
#include "attendance/masked_box.h"

#include "foundation/controls/full_box.h"

#include <QFocusEvent>

#include <algorithm>

namespace quillery::attendance {

MaskedBox::MaskedBox(const QString& name, const QString& mask)
{
    setObjectName(name);
    setInputMask(mask);
    if (!mask.isEmpty())
        passFocusWhenFull(this);
}

QString MaskedBox::value() const
{
    // Contains the mask's separators too, so an untouched mask is told by having no digit.
    const QString shown = displayText();
    if (std::ranges::none_of(shown, [](QChar character) { return character.isDigit(); }))
        return {};
    return shown == m_shownAs ? m_setValue : shown;
}

void MaskedBox::setValue(const QString& value)
{
    setText(value);
    m_setValue = value;
    // Read after setText(), as value() compares with what the mask made of the value.
    m_shownAs = displayText();
}

QSize MaskedBox::sizeHint() const
{
    constexpr int kFrame = 20;
    return {fontMetrics().horizontalAdvance(inputMask()) + kFrame, QLineEdit::sizeHint().height()};
}

void MaskedBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Typing starts at the first digit, unless the teacher has pointed at another.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

} // namespace quillery::attendance
