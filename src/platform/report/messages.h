/*
 * Keeps the texts shown when a layout cannot be used, no printer is found or printing fails;
 * `with` fills their placeholders.
 */
#pragma once

#include "platform/message.h"

namespace quillery::messages {

inline const Message layoutFail{"ไม่สามารถใช้แบบรายงาน %1 ได้\n\n%2", "Report Layout Fail"};
inline const Message noPrinter{"ไม่พบเครื่องพิมพ์ กรุณาติดตั้งเครื่องพิมพ์และตั้งเป็นเครื่องพิมพ์หลัก", "No Printer"};
inline const Message printFail{"ไม่สามารถส่งรายงานไปพิมพ์ที่ %1 ได้", "Print Fail"};

} // namespace quillery::messages
