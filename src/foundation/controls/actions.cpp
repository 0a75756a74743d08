/*
 * Puts each button's action behind two steps: the pending entry must settle, or the action is
 * dropped, and errors go to the guard.
 */
#include "foundation/controls/actions.h"

#include "foundation/controls/leave_check.h"
#include "platform/error_guard.h"

namespace quillery {

void runAction(QWidget* widget, const std::function<void()>& action)
{
    if (settleEntry(widget))
        guarded(action);
}

void onClick(QAbstractButton* button, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, action = std::move(action)] { runAction(button, action); });
}

} // namespace quillery
