#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quillery {

/// Keeps the focus in a box until its content passes a check.
///
/// Once the user is in the box, the check runs before they get anywhere else: on Tab and Enter, on a click or a
/// shortcut elsewhere in the window, on the wheel over its tabs, and in `settleEntry`. It says what is wrong itself,
/// and returns false. A box that is hidden, disabled or read-only is never checked.
class LeaveCheck : public QObject {
    Q_OBJECT

public:
    /// The box owns the check, and has at most one.
    LeaveCheck(QWidget* box, std::function<bool()> accepts);

    /// Runs the check if the user is in the box.
    bool settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxEvent(QEvent* event);
    bool blocks(QObject* watched, QEvent* event);
    bool anotherHoldsFocus() const;
    void setEngaged(bool engaged);

    QWidget* m_box;
    std::function<bool()> m_accepts;
    bool m_engaged = false;
    bool m_checking = false;
    bool m_justRefused = false; ///< One click both takes the focus and presses: it gets one refusal, not two.
};

/// Checks and takes whatever is still being typed in the window of `widget`. An action must not run when this fails.
bool settleEntry(QWidget* widget);

} // namespace quillery
