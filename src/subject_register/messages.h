/*
 * Holds the texts that the register shows, grouped by the step in which they appear: setting up,
 * entering, picking and saving. A `Message` joins a text with a window caption and, where given,
 * an icon and a further number; plain strings serve where only a text is needed. Placeholders such
 * as %1 are filled with `with` when the message is shown, in the order of its arguments.
 */
#pragma once

#include "platform/message.h"
#include "task_form/messages.h"

namespace quillery::subject_register::messages {

// Setting up.

using task_messages::cannotRead;

// These share one text, so the caption alone tells which read failed. The numbers in brackets are
// not the order of reading: the form reads the literacy items last, although they carry I1.
inline const Message literatureFail{cannotRead, "[I1] TabLiterature Fail"};
inline const Message typesFail{cannotRead, "[I2] Types Table Fail"};
inline const Message levelFail{cannotRead, "[I3] TabLevel Table Fail"};
inline const Message yearthFail{cannotRead, "[I4] TabYearth Table Fail"};
inline const Message termFail{cannotRead, "[I5] TabTerm Table Fail"};
inline const Message contentFail{cannotRead, "[I6] TabContent Table Fail"};
inline const Message content2Fail{cannotRead, "[I7] TabContent2 Table Fail"};
inline const Message teacherFail{cannotRead, "[I8] Teacher Fail"};
inline const Message subjectFail{cannotRead, "[I9] Subject Course Fail"};
// Unlike the failures above, this one leaves the form open. It is shown when the sub-parts cannot
// be loaded, and again as the reason for refusing a save.
inline const Message subjects2Fail{cannotRead, "Subjects Table 2 Fail"};

// Entering. The first three are for the status pop-up.

inline const QString hoursOutOfRange = "จำนวนชั่วโมงเกินขอบเขตที่รับได้";
inline const QString unitMarkOutOfRange = "คะแนนเกินขอบเขตที่รับได้";
inline const QString fullMarkOutOfRange = "จำนวนหน่วยเกินขอบเขตที่รับได้";

// It starts with its own line break, so it is appended without one. It must stay above the
// messages that use it, because they copy it while they are initialised.
inline const QString tryAgain = "\r\nโปรดตรวจสอบ แก้ไข และลองพยายามบันทึกใหม่";
/// %1: the English code.
inline const Message duplicateCode{"ผิดพลาด รหัสวิชา %1  มีบันทึกไปล่วงหน้าก่อนแล้ว" + tryAgain, "ลงรายวิชาซ้ำ", Icon::Warning};

// Picking.

inline const Message alreadyPicking{"กำลังอยู่ในภารกิจเลือกรายการอยู่ไม่สามารถให้เลือกซ้ำซ้อนได้\r\nขออภัยในความไม่สดวก !", "Sorry...",
                                    Icon::Warning, 20000};
inline const Message strandsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มตารางสาระที่", "Read Table Fail"};
inline const Message standardsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มตารางมาตรฐานการเรียนรู้", "Read Table Fail"};
inline const Message indicatorsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มตารางตัวชี้วัดชั้นปี", "Read Table Fail"};
inline const Message teacherListFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มครู", "Read TeacherTable Fail"};

// Saving.

inline const Message codeMissing{"ต้องระบุรหัสวิชา\r\nตรวจสอบและปรับปรุงใหม่", "ตรวจสอบ", Icon::Question};
// The form looks for a missing subject code first, then for this one, then for the class, and
// shows only the first that applies.
inline const Message programCodeMissing{"ต้องระบุรหัสโปรแกรม\r\nตรวจสอบและปรับปรุงใหม่", "ตรวจสอบ", Icon::Question};
// One text for three values: it appears when the level, the year or the term is empty.
inline const Message classMissing{"ต้องระบุข้อมูลสำคัญให้ครบถ้วน\r\nตรวจสอบและปรับปรุงใหม่", "ตรวจสอบ", Icon::Question};

/// %1: the table, %2 and %3: the error's number and text.
inline const QString cannotWrite = "ไม่สามารถปรับเพิ่มระเบียนรหัสวิชาลงตาราง %1\r\nผิดพลาด %2 : %3" + tryAgain;
// For statement 1 of a save; the other statements use the next message, which differs only in its
// caption.
inline const Message firstWriteFail{cannotWrite, "Insert Record into Subject Table2 Fail !", Icon::Warning};
inline const Message laterWriteFail{cannotWrite, "Update Record  Subject Table2 Fail !", Icon::Warning};
/// %1: the subject code.
inline const Message saved{"บันทึกข้อมูลรหัสวิชา %1 เรียบร้อยแล้ว...", "Save Success...", Icon::None};

} // namespace quillery::subject_register::messages
