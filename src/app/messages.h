/*
 * Holds the message texts of start-up and of the fault box, with numbered placeholders that the
 * callers fill through with().
 */
#pragma once

#include "foundation/record_file.h"
#include "platform/message.h"

namespace quillery::app::messages {

// %1 is the folder and %2 the error text of the failed start.
inline const Message badSettings{"ไม่สามารถใช้แฟ้มตั้งค่า installation.ini ในโฟลเดอร์ %1\r\n%2", "Installation Fail"};

// %1 is the path of the record, %2 the code that it lacks.
inline const Message noTeacher{"ไม่พบข้อมูลครู %2 ในฐานข้อมูล %1" + record_messages::kCheckThePath, "Connect Database Fail"};
inline const Message noSubject{"ไม่พบข้อมูลรหัสวิชา %2 ในฐานข้อมูล %1" + record_messages::kCheckThePath,
                               "Connect Database Fail"};

// The placeholder is in the title and takes the program's name.
inline const Message smallScreen{"ขนาดของจอภาพที่เหมาะสม 1280 by 768 Pixels\r\nเข้าไป Settings ใน Display Property", "%1",
                                 Icon::Stop, 10000};

// The numbering runs on from the text into the title: %1 to %5 describe the fault, %6 is the
// support contact and %7, in the title, the maintainer. ErrorOccure() passes them in this order.
inline const Message fault{"Error Code : %1\rMessage : %2\rProgram : %3\rLineNo : %4\rError From : %5\r"
                           "กรุณาแจ้งรายละเอียดข้อผิดพลาดพร้อมทั้งที่อยู่มาที่ %6 \r\n"
                           "เมื่อแก้ไขเรียบร้อยแล้วท่านจะได้รับโปรแกรมใหม่โดยไมต้องเสียค่าใช้จ่ายใด ๆ",
                           "ขอได้รับความขอบคุณจาก '%7'", Icon::Warning, 50000, Buttons::AbortRetryIgnore};

} // namespace quillery::app::messages
