#pragma once

#include "platform/message.h"

namespace quillery::exchange::messages {

// Spreadsheets. %1: the path.

inline const Message noTemplate{"ไม่พบแฟ้มต้นแบบ %1", "Template File ?"};
inline const Message confirmReplace{"แฟ้ม %1 เคยสร้างไว้ก่อนแล้ว ต้องการลบทิ้งหรือไม ?\r\n[OK]=ลบทิ้ง  [CANCEL]=ยุติไม่ลบ",
                                    "ตรวจสอบแฟ้ม ?", Icon::Question, 0, Buttons::OkCancel};
/// %2: the worksheet.
inline const Message exported{"บันทึกคะแนนลงแฟ้มตาราง %1 เสร็จเรียบร้อยแล้ว\r\nตรวจสอบที่ Sheet  %2", "OK !", Icon::None, 30000};
/// %1: the worksheet, %2: rows taken, %3: rows that could not be read, %4: rows of unknown pupils.
inline const Message imported{"บันทึกคะแนน %1 สำเร็จจำนวน %2 ระเบียน\r\n"
                              "อ่านคะแนนผิดพลาดจำนวน %3 ระเบียน\r\n"
                              "บันทึกคะแนนไม่สำเร็จจำนวน %4 ราย\r\n"
                              "ขั้นตอนต่อไปให้ตรวจสอบและคำนวณและ [จัดเก็บ] ต่อไป...",
                              "คะแนน %1", Icon::Information};

// The mark copy.

/// %1: the database.
inline const QString cannotConnect = "ไม่สามารถติดต่อกับฐานข้อมูล %1\r\nกลับไปติดตั้งหรือตรวจสอบใหม่ก่อน";
inline const Message noCopyFile{cannotConnect, "Quillery To Go DataBase. Not Founds ! ", Icon::Warning, 20000};
inline const Message noCopyServer{cannotConnect, "Quillery To Go SQL DataBase. Not Founds ! ", Icon::Warning, 20000};
/// %1: the subject code and the pupil, %2: the failures so far.
inline const Message copyFail{"ไม่สามารถบันทึกข้อมูลลงตาราง Quillery ?\r\n%1", "Save Quillery Fail [%2]", Icon::Stop, 10000};
inline const Message copySummary{"Quillery Saved Success %1 Records   Fail %2 Records ", "Transfer Grade From Quillery",
                                 Icon::None};

// The online server. %1: the database.

/// %2: the connection's handle.
inline const Message serverReached{"Connect to DataBase %1 From Lumora Server ... Success", "Handle=%2", Icon::None,
                                   50000};
inline const Message serverNotReached{"Connect to DataBase %1 From Lumora Server ... Fail", "Connecttion Fail ?",
                                      Icon::Stop, 50000};

} // namespace quillery::exchange::messages
