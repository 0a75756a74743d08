#pragma once

#include "platform/message.h"

namespace quillery::reports::messages {

// Printing the record. %2 is empty, or a line break and the statement.
/// %1: the room.
inline const Message roomFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มลงทะเบียนจากห้อง %1%2", "Register Table Fail"};
/// %1: the subject code.
inline const Message subjectFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มรหัสวิชา %1%2", "Subject Table Fail"};
inline const Message indicatorsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มตารางตัวชี้วัดชั้นปี", "Read Table Fail"};

// T-scores.
inline const Message tooFewMarks{"ไม่มีคะแนนเพียงพอสำหรับการคำนวณค่าคะแนน T เฉลี่ย ?", "Calculation Fail ?"};
/// %1: the statement.
inline const Message updateFail{"คำสั่งผิดพลาด...\r\n%1", "Error ?"};
/// %1: "T Test" or "T Score", %2: the path without its ending.
inline const Message tableSaved{"ตารางการคำนวณ %1 บันทึกเป็น %2", "Save Table to Excel OK", Icon::None, 20000};
/// %1: the file's name, %2: why.
inline const Message tableNotSaved{"ไม่สามารถบันทึกตารางการคำนวณเป็น %1\r\n%2", "Save Table to Excel Fail"};

} // namespace quillery::reports::messages
