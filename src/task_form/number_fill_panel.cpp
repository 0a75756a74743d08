/*
 * Checks a typed number against the chosen column and hands it to the fill. The check runs through
 * a LeaveCheck on the box and again in store(), which dismisses the panel only after filling. Each
 * run reads the maximum from the current target, so a number can pass for one column and fail for
 * another.
 */
#include "task_form/number_fill_panel.h"

#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "platform/status_popup.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"

namespace quillery {

NumberFillPanel::NumberFillPanel(const FillTexts& texts, int roomCount)
    : NumberFillPanel(texts, roomCount, new NumberBox("UnitMark"))
{
}

NumberFillPanel::NumberFillPanel(const FillTexts& texts, int roomCount, NumberBox* valueBox)
    : FillPanel(texts, roomButtonNames(roomCount), valueBox), m_valueBox(valueBox)
{
    new LeaveCheck(m_valueBox, [this] { return checkValue(); });
}

void NumberFillPanel::resetValue()
{
    m_valueBox->setValue(0);
}

void NumberFillPanel::store()
{
    // The value passed when it was typed, but the column may have changed since.
    if (target() && !checkValue())
        return m_valueBox->setFocus();
    // A null, blank or text cell has no mark at all, so it does not count as 0 here.
    fill(m_valueBox->value(), [](const Cell& cell) { return cell.mark() == 0; });
    dismiss();
}

void NumberFillPanel::targetChosen()
{
    grid().pupils().setHighlighted(target()->column, true);
}

QString NumberFillPanel::targetTip() const
{
    return target() ? QString::number(target()->maximum) : QString();
}

bool NumberFillPanel::checkValue() const
{
    const std::optional<int> value = m_valueBox->value();
    // With a maximum of 20, both 0 and 20 pass and 21 is refused. Without a target only 0 passes,
    // and an empty box fails either way.
    if (value && *value >= 0 && *value <= (target() ? target()->maximum : 0))
        return true;
    xDisplay(task_messages::outOfRange(0, targetTip()));
    m_valueBox->selectAll();
    return false;
}

} // namespace quillery
