#include "screening/pupil_id_box.h"

#include "foundation/text.h"
#include "foundation/theme.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace quillery::screening {

PupilIdBox::PupilIdBox()
{
    setObjectName("ID");
    setAlignment(Qt::AlignCenter);
    setFont(theme::font(theme::Text::Strong));
    setFixedWidth(72);
    setMaxLength(5);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), this));
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (text().size() == maxLength())
            focusNextChild();
    });
}

void PupilIdBox::showId(const QString& id)
{
    m_shownId = id;
    restore();
}

void PupilIdBox::askAgain()
{
    // Every way out asks again until the ID is corrected. The focus may come back with the window, after the message,
    // rather than by the call below, so coming back cannot be what makes it ask.
    m_visited = true;
    // The focus cannot be taken back in the middle of its move.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::TabFocusReason);
        selectAll();
    });
}

void PupilIdBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_visited |= event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
}

void PupilIdBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // When the form itself moves the focus, it does so for the pupil shown.
    if (std::exchange(m_visited, false) && reason != Qt::OtherFocusReason && isVisible())
        emit entered(withoutTrailingBlanks(text()));
    else
        restore();
}

void PupilIdBox::keyPressEvent(QKeyEvent* event)
{
    m_visited = true;
    QLineEdit::keyPressEvent(event);
}

void PupilIdBox::mousePressEvent(QMouseEvent* event)
{
    // The box is always full, so the first click selects it for typing over.
    if (std::exchange(m_visited, true))
        QLineEdit::mousePressEvent(event);
    else
        selectAll();
}

} // namespace quillery::screening
