#pragma once

#include "platform/message.h"

namespace quillery::answer_sheets::messages {

inline const QString tableFail = "Answer Sheet Table Fail";

// Printing.

inline const Message summaryFail{"ไม่สามารถอ่านระเบียนประวัติข้อมูลจากตารางกระดาษคำตอบ  ItemInformation", tableFail};
inline const Message noSummary{"ไม่มีระเบียนประวัติข้อมูลจากตารางกระดาษคำตอบ  ItemInformation", tableFail};
inline const Message itemsFail{"ไม่สามารถอ่านระเบียนวิเคราะห์ข้อมูลจากตารางกระดาษคำตอบ  ItemAnalysis", tableFail};
inline const Message noItems{"ไม่มีระเบียนวิเคราะห์ข้อมูลจากตารางกระดาษคำตอบ  ItemAnalysis", tableFail};

} // namespace quillery::answer_sheets::messages
