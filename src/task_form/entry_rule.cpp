#include "task_form/entry_rule.h"

#include "task_form/messages.h"

namespace quillery {

EntryRule numberRule(int lowest, int highest)
{
    const auto accept = [lowest, highest](const QString& text) -> Result<Cell> {
        if (text.isEmpty())
            return Cell::blank();
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (!isNumber || number < lowest || number > highest)
            return Error{task_messages::outOfRange(lowest, QString::number(highest))};
        return Cell(number);
    };
    // A decimal point is let in so that it can be refused: were the key ignored, "1.5" would be taken as 15.
    return {"-[0-9.,]{0,2}|[0-9.,]{0,3}", accept};
}

} // namespace quillery
