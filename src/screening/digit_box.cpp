/*
 * Takes one answer from the keyboard and decides where the focus goes next. A digit key runs
 * through take(), which replaces the text and emits typed(), and then through moveOn(), which asks
 * the leave check before it turns the page or focuses the next widget. The check and the delayed
 * page turn both rest on isAcceptable(), whose verdict can depend on whether the text was typed or
 * loaded.
 */
#include "screening/digit_box.h"

#include "foundation/controls/leave_check.h"
#include "foundation/theme.h"
#include "platform/dialogs.h"

#include <QKeyEvent>
#include <QTimer>

namespace quillery::screening {

DigitBox::DigitBox(const QString& name, DigitRule rule) : m_rule(std::move(rule))
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFont(theme::font(theme::Text::Strong));
    setFixedSize(36, 28);
    // Keys are the only way in: nothing can be pasted or dropped past the check.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // An edit that does not come through keyPressEvent() is cut to its last character. The
    // setText() in take() does not emit textEdited, so this does not set itself off again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) { take(edited.right(1).trimmed()); });

    m_check = new LeaveCheck(this, [this] {
        if (isAcceptable())
            return true;
        showMessage(window(), m_rule.refusal);
        return false;
    });
}

void DigitBox::load(const QString& answer)
{
    setText(answer.trimmed());
    // Unless the rule checks loaded answers, a stored one out of range can stand until it is typed
    // over.
    m_wasTyped = false;
}

bool DigitBox::isAcceptable() const
{
    if (text().isEmpty() || !(m_wasTyped || m_rule.checksLoadedAnswers))
        return true;
    return text()[0] >= '0' && text()[0] <= QChar('0' + m_rule.highest);
}

void DigitBox::take(const QString& answer)
{
    setText(answer);
    m_wasTyped = true;
    emit typed();
}

void DigitBox::moveOn()
{
    if (!m_check->settle())
        return;
    if (m_turnPage)
        m_turnPage();
    else
        focusNextChild();
}

void DigitBox::moveBack()
{
    const QList<DigitBox*> boxes = parentWidget()->findChildren<DigitBox*>();
    // Looks for the nearest earlier box that can take the focus. If there is none, the check is
    // not asked and the focus stays.
    for (qsizetype index = boxes.indexOf(this) - 1; index >= 0; --index) {
        if (!boxes[index]->isVisible() || !boxes[index]->isEnabled())
            continue;
        if (m_check->settle())
            boxes[index]->setFocus(Qt::OtherFocusReason);
        return;
    }
}

bool DigitBox::event(QEvent* event)
{
    // Tab never reaches `keyPressEvent`.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::Key_Tab)) {
        moveOn();
        return true;
    }
    return QLineEdit::event(event);
}

void DigitBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const QString character = event->text();
    if (character.size() == 1 && QStringView(u"0123456789 +-").contains(character)) {
        // A space becomes an empty answer. "+" and "-" do enter the box, but then fail the check
        // in moveOn().
        take(character.trimmed());
        moveOn();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        take({});
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
        moveOn();
    } else if (key == Qt::Key_Up) {
        moveBack();
    } else {
        event->ignore();
    }
}

void DigitBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_turnPage || (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::BacktabFocusReason))
        return;
    // The focus cannot be sent elsewhere in the middle of its move.
    QTimer::singleShot(0, this, [this] {
        // The box may be hidden by the time this runs, and then no page is turned.
        if (isVisible() && isAcceptable())
            m_turnPage();
    });
}

} // namespace quillery::screening
