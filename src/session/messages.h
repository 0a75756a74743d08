/*
 * Keeps the wording of the session's message boxes in one place, as constants that a caller fills
 * in with with() before showing them. The numbered places %1, %2 and %3 stand for the caller's
 * arguments, and some titles hold them too. Several messages are shared ones from record_messages
 * under a title of this part of the program.
 */
#pragma once

#include "foundation/record_file.h"
#include "platform/message.h"

namespace quillery::session::messages {

// Takes the message by value, so the shared original keeps its own title.
inline Message titled(Message message, const QString& title)
{
    message.title = title;
    return message;
}

// Logging in. %1 is the path of the record, %2 the code that it lacks.
inline const Message pickAgain{"เลือกฐานข้อมูลรายวิชาปัจจุบันเท่านั้น ?", "เลือกฐานใหม่ [%1]", Icon::Stop, 20000};
inline const Message pickRefused = titled(record_messages::refused, "Quillery");
// This and the next message have the same text; the title alone tells which of the two databases
// could not be opened.
inline const Message teachersFail = titled(record_messages::connectFail, "Teachers Database Fail");
inline const Message subjectsFail = titled(record_messages::connectFail, "Subjects Database Fail");
// The text names %2 before %1: the numbers, not the order of appearance, decide which argument
// goes where.
inline const Message noTeacher{"ไม่พบข้อมูลครู %2 ในฐานข้อมูล %1" + record_messages::kCheckThePath, "Teachers Database 0"};
inline const Message noSubject{"ไม่พบข้อมูลรายวิชา %2 ในฐานข้อมูล %1" + record_messages::kCheckThePath,
                               "Subjects Database 0"};

// The menus and panels.
inline const Message requirePassword{"เลือกรายการ [เปลี่ยนรหัสวิชา] เพื่อกรอกรหัสผ่านให้ตรวจสอบใหม่ ?", "Require Password ?",
                                     Icon::Stop, 20000};
inline const Message startAgain{"เริ่มต้นใหม่แล้วเลือก [แฟ้มรหัสวิชา] ที่ต้องการ...", "New Subject Select", Icon::None, 10000};

// The school's information.
inline const Message schoolReadFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มระเบียนการใช้งานได้", "School Information Fail"};
// The third argument appears in the title, the first two in the text.
inline const Message schoolSaveFail{"ผิดพลาด %1 : %2\r\nโปรดตรวจสอบ แก้ไข และลองพยายามบันทึกใหม่",
                                    "[%3] บันทึกข้อมูลโรงเรียนล้มเหลว", Icon::Warning};

// The photo viewer.
inline const Message notAPicture{"แฟ้ม %1 ไม่ใช่ภาพที่เปิดได้ ภาพเดิมจึงยังอยู่", "Picture Fail"};

// Repair.
inline const Message nothingToRepair = titled(record_messages::notInstalled, "%2.DataBase Not Found ?");
// Tells the user that the password for this sub-task is wrong and that the sub-task is cancelled.
inline const Message repairNotConfirmed{"รหัสผ่านงานย่อยของท่านไม่ถูกต้อง !\r\nภารกิจงานย่อยนี้ถูกยกเลิก...", "Crazy User",
                                        Icon::Stop, 20000};
inline const Message repairFileMissing{"ไม่มีฐานข้อมูล %1 ให้กระชับและซ่อมแซมฐานข้อมูล", "Repair DataBase Fail", Icon::Stop,
                                       20000};
// States that the database was left unchanged, so it fits only where nothing has been written yet.
// It sends the user to the Compact and Repair command of Microsoft Access.
inline const Message repairNeedsAccess{"ฐานข้อมูล %1 ไม่ได้เป็นชนิดที่โปรแกรมนี้กระชับและซ่อมแซมได้ จึงไม่ได้ถูกแก้ไข\r\n"
                                       "แฟ้ม Access ให้ใช้คำสั่ง Compact and Repair ของ Microsoft Access",
                                       "Repair DataBase Fail"};
// %1 is the database, %2 its size and %3 the free disk space, both in MB. The text warns that a
// repair can damage the database almost beyond recovery, and No is the answer set beside the
// buttons.
inline const Message repairQuestion{
    "คำสั่งกระชับและซ่อมแซมฐานข้อมูล %1 เหมาะกับชุดคอมพิวเตอร์ที่มีความพร้อม\r\n"
    "มิฉนั้นจะทำให้ฐานข้อมูลเสียหายจนยากที่จะคืนสภาพเดิม...พร้อมหรือไม่ ? [ขนาดไฟล์ %2 MB/ที่ว่างบน HD %3 MB]",
    "Compact and repair Jet Databases",
    Icon::Question,
    25000,
    Buttons::YesNo,
    Answer::No};
// Tells the user where the copy of the old data is and to ask the administrator for its deletion,
// so the copy at %2 must still exist when this is shown.
inline const Message backupKept{"การกระชับและซ่อมแซมฐานข้อมูล %1 เสร็จเรียบร้อย\r\n"
                                "แฟ้มข้อมูลเดิมสำเนาฐานข้อมูลไว้ที่ %2\r\n"
                                "ถ้าต้องการลบแฟ้มสำเนาทิ้งให้แจ้ง Admin ?",
                                "Delete BackUp File", Icon::Warning, 25000};

} // namespace quillery::session::messages
