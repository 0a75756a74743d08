#pragma once

#include <QAbstractButton>

#include <functional>

namespace quillery {

/// Runs something the user asked for in the window of `widget`: first the value still being typed is checked and
/// taken, then `action` runs under the error guard.
void runAction(QWidget* widget, const std::function<void()>& action);

/// Makes `action` the user action of `button`. Every button is wired this way.
void onClick(QAbstractButton* button, std::function<void()> action);

} // namespace quillery
