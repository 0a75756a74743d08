/*
 * Holds the wording of the screening dialogs as constants whose numbered places are filled by
 * with(). The arguments have to come in the order of the numbers, so a changed placeholder means
 * changing the callers too. Being inline, each constant is one object shared by the sources that
 * include this header.
 */
#pragma once

#include "task_form/messages.h"

namespace quillery::screening::messages {

using task_messages::cannotRead;

// Making the tables.

/// %1: the table.
inline const Message createFail{" ไม่สามารถสร้างตาราง %1 ?", "Create Table %1 Fail ?"};
/// %1: the statement, %2: the program's name.
inline const Message zeroingFail{"%1", "%2", Icon::None};

// Reading. %1: the statement.

inline const Message pupilListFail{cannotRead + "\r\n%1", "Students Fail"};
// This and the next three add no line of their own for the statement, unlike the two EQ messages
// after them.
inline const Message statusTableFail{cannotRead, " xStatus Table Fail"};
inline const Message itemTableFail{cannotRead, " TabQSDQ Table Fail"};
inline const Message normTableFail{cannotRead, " TabEQ Table Fail"};
inline const Message sdqPupilFail{cannotRead, "Student Table Fail"};
inline const Message eqScoresFail{cannotRead + "\r\n%1", "1.Student Table Fail"};
inline const Message eqPupilFail{cannotRead + "\r\n%1", "2.Student Table Fail"};

// Choosing a pupil. %1: the ID, %2: the program's name.

inline const Message noSuchPupil{"ไม่มีข้อมูลของนักเรียนหมายเลข %1", "%2", Icon::None};
// Told when an ID entered in the box is not in the pupil list. The import reports its unlisted IDs
// with noSuchPupil instead.
inline const Message idNotListed{"ไม่พบหมายเลข %1", "Try Again", Icon::Warning, 50000};

// Entering. %1: the program's name.

inline const Message sdqItemRefused{"บันทึกรหัส 1 2 และ 3 เท่านั้น", "%1", Icon::None, 10000};
inline const Message sdqImpactRefused{"บันทึกรหัส 1 2  3 และ 4 เท่านั้น", "%1", Icon::None, 10000};
// Both strings are fixed, so there is no place for the program's name.
inline const Message eqItemRefused{"บันทึกรหัส 1 2 3 และ 4 เท่านั้น", "ผิดพลาด", Icon::None, 10000};

// Saving. %1 and %2: the error's number and text, %3: the table, %4: the statement.

inline const QString errorLine = "ผิดพลาด %1 : %2\r\n";
inline const QString tryAgain = "โปรดตรวจสอบ แก้ไข และลองพยายามบันทึกใหม่";
// errorLine and tryAgain have to stay above this, because the constants are initialised in the
// order of their definition.
inline const Message saveFail{errorLine + tryAgain, "%3 Table", Icon::Warning};
inline const Message teacherSaveFail{errorLine + "%4\r\n" + tryAgain, "Save Error ?", Icon::Warning};

/// %1: the number of rows.
inline const Message itemsAdded{"มีการเพิ่มข้อแบบสอบถามลงในตาราง TabqEQ จำนวน %1 ระเบียน ", "Insert Record OK",
                                Icon::Question};

// Files. %1: the path, %2: what went wrong.

inline const Message confirmImport{"พบแฟ้มข้อมูลกระดาษคำตอบ %1\r\nต้องการดำเนินการต่อแน่นอน...", "Answer Sheet !",
                                   Icon::Information, 20000, Buttons::YesNo};
// %1 is the path at which the file was expected, since there is no found one to name.
inline const Message noAnswerFile{"ไม่พบแฟ้มข้อมูลกระดาษคำตอบ %1\r\nตรวจสอบแฟ้มข้อมูลและดำเนินการใหม่อีกครั้ง...",
                                  "Text File Not Found !", Icon::Question, 20000};
inline const Message answerFileFail{"ไม่สามารถอ่านแฟ้ม %1\r\n%2", "Answer Sheet !"};
// The text explains both buttons by name, so it has to change together with Buttons::OkCancel.
inline const Message confirmReplace{"แฟ้ม %1 เคยสร้างไว้ก่อนแล้ว ต้องการลบทิ้งหรือไม ?\r\n[OK]=ลบทิ้ง  [CANCEL]=ยุติไม่ลบ",
                                    "ตรวจสอบแฟ้ม ?", Icon::Question, 0, Buttons::OkCancel};
inline const Message exportFail{"ไม่สามารถเขียนแฟ้ม %1\r\n%2", "Export Fail"};
inline const Message exported{"ตรวจสอบข้อมูลส่งออกที่แฟ้ม %1", "Success !", Icon::None, 0, Buttons::OkCancel};

} // namespace quillery::screening::messages
