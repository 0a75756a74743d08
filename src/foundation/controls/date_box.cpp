/*
 * Combines an input mask, a jump onward once full and a check on leaving into one date entry.
 */
#include "foundation/controls/date_box.h"

#include "foundation/controls/full_box.h"
#include "foundation/controls/leave_check.h"
#include "foundation/dates.h"
#include "platform/status_popup.h"

#include <QLineEdit>

namespace quillery {

void makeDateBox(QLineEdit* box)
{
    box->setInputMask("00/00/0000");
    passFocusWhenFull(box);
    new LeaveCheck(box, [box] {
        // displayText() keeps the mask's blanks and separators, so day, month and year stay at
        // fixed positions even when half typed.
        const bool isDate = CheckDate(box->displayText());
        if (!isDate)
            xDisplay("กรอกข้อมูล วัน/เดือน/ปี ไม่ถูกต้อง", 5000);
        return isDate;
    });
}

} // namespace quillery
