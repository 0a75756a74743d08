/*
 * Defines one failure message, shared by its includers as one object.
 */
#pragma once

#include "platform/message.h"

namespace quillery::messages {

inline const Message studentsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มระเบียนการใช้งานได้", "Students Fail"};

} // namespace quillery::messages
