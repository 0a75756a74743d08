#include "foundation/controls/leave_check.h"

#include "platform/error_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace quillery {

namespace {

bool leavesBox(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Return
           || key.key() == Qt::Key_Enter;
}

} // namespace

LeaveCheck::LeaveCheck(QWidget* box, std::function<bool()> accepts)
    : QObject(box), m_box(box), m_accepts(std::move(accepts))
{
    box->installEventFilter(this);
}

bool LeaveCheck::settle()
{
    if (!m_engaged || m_checking)
        return true;
    if (!m_box->isVisible() || !m_box->isEnabled() || m_box->property("readOnly").toBool()) {
        setEngaged(false);
        return true;
    }
    if (m_justRefused)
        return false;

    bool accepted = false;
    {
        const QScopedValueRollback checking(m_checking, true);
        guarded([&] { accepted = m_accepts(); });
    }
    if (accepted) {
        setEngaged(m_box->hasFocus());
        return true;
    }
    // The focus cannot be taken back in the middle of its move.
    m_justRefused = true;
    QTimer::singleShot(0, this, [this] {
        m_justRefused = false;
        if (m_engaged)
            m_box->setFocus(Qt::TabFocusReason); // selects the refused text, so that typing replaces it
    });
    return false;
}

bool LeaveCheck::eventFilter(QObject* watched, QEvent* event)
{
    return watched == m_box ? boxEvent(event) : blocks(watched, event);
}

bool LeaveCheck::boxEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setEngaged(!anotherHoldsFocus());
        return false;
    case QEvent::FocusOut:
        if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            settle();
        return false;
    case QEvent::KeyPress:
        m_justRefused = false;
        setEngaged(true);
        return leavesBox(*static_cast<QKeyEvent*>(event)) && !settle();
    default:
        return false;
    }
}

bool LeaveCheck::blocks(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut)
        return m_box->isActiveWindow() && !settle();
    // The wheel turns a page without taking the focus, and a box that has been hidden is no longer checked.
    const bool turnsPage = event->type() == QEvent::Wheel && qobject_cast<QTabBar*>(watched);
    if (!turnsPage && event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* target = qobject_cast<QWidget*>(watched);
    // A click that the box ignores travels on to its ancestors; that is no click elsewhere.
    const bool elsewhere = target && target->window() == m_box->window() && !m_box->isAncestorOf(target)
                           && !(target->isAncestorOf(m_box) && m_box->underMouse());
    return elsewhere && !settle();
}

bool LeaveCheck::anotherHoldsFocus() const
{
    return std::ranges::any_of(m_box->window()->findChildren<LeaveCheck*>(),
                               [this](const LeaveCheck* other) { return other != this && other->m_justRefused; });
}

void LeaveCheck::setEngaged(bool engaged)
{
    if (engaged == m_engaged)
        return;
    m_engaged = engaged;
    // While engaged the check hears the whole application, the box included; it must not hear the box twice.
    (engaged ? static_cast<QObject*>(m_box) : qApp)->removeEventFilter(this);
    (engaged ? static_cast<QObject*>(qApp) : m_box)->installEventFilter(this);
}

bool settleEntry(QWidget* widget)
{
    return std::ranges::all_of(widget->window()->findChildren<LeaveCheck*>(), &LeaveCheck::settle);
}

} // namespace quillery
