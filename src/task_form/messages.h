/*
 * Holds the texts that the task forms show while setting up, entering, saving and printing, so
 * that they share one wording. Most are a body and a title, some with an icon, a number and
 * buttons as well. The markers %1 to %5 are filled in where a message is used, so a change to
 * their meaning here has to be matched by the callers. `ListMessages` takes several of the
 * printing messages as its defaults.
 */
#pragma once

#include "platform/message.h"

namespace quillery::task_messages {

// Setting up.

inline const QString cannotRead = "ไม่สามารถอ่านข้อมูลจากแฟ้มระเบียนการใช้งานได้";
// Like `cannotRead`, this must stay above the messages built from it, since they copy its text
// when they are initialised. %1 is the subject code.
inline const QString noSubjectRow = "ไม่มีระเบียนรหัสวิชา %1 ในตารางข้อมูลรายปี";

// The messages built on `cannotRead` share one body, so only the title shows which read failed.
inline const Message gradeFail{cannotRead, "Grade Fail"};
inline const Message qualityGradeFail{cannotRead, "Quality Garde Fail"};
inline const Message literatureGradeFail{cannotRead, "Literature Grade Fail"};
inline const Message activeGradeFail{cannotRead, "Active Grade Fail"};
inline const Message subjectsFail{cannotRead, "Subjects Fail"};
// Has the same title as `subjectsFail`; the body tells a missing row from a failed read.
inline const Message subjectsMissing{noSubjectRow, "Subjects Fail"};
inline const Message subjects2Fail{cannotRead, "Subjects2 Fail"};
inline const Message subjects2Missing{noSubjectRow, "Subjects2 Fail"};
inline const Message registerTableFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มลงทะเบียน", "Register Table Fail"};

// Entering.

/// For the status pop-up.
inline QString outOfRange(int lowest, const QString& highest)
{
    // The upper bound comes in as finished text, while the lower is formatted here. `numberRule(0,
    // 10)` yields a line that ends in "0 ถึง 10".
    return "กรอกคะแนนในช่วง " + QString::number(lowest) + " ถึง " + highest;
}

inline const Message noColumnOpen{"ยังไม่ได้เลือกหน่วยการเรียนรู้ย่อย ?", "AnswerSheet ?", Icon::Stop, 20000};
/// %1: the path.
inline const Message fileNotFound{"ไม่มีแฟ้ม %1", "ตรวจสอบแฟ้ม ?"};

// Dropping changes. %1: the number of changed rows.

inline const Message confirmRevert{"มีระเบียนที่บึนทึกคะแนนไว้จำนวน %1 ระเบียน\r\n"
                                   "ยืนยันต้องการยกเลิกการบันทึกคะแนนชุดนี้แน่นอน !\r\n"
                                   "Yes=ยกเลิก   No=ไม่ยกเลิก",
                                   "Confirm to Cancel !", Icon::Question, 0, Buttons::YesNo};
// Asks the same as `confirmRevert`, but its text says that the changes are dropped before going on
// to adjust the subject's data.
inline const Message confirmRegister{"มีระเบียนที่บึนทึกคะแนนไว้จำนวน %1 ระเบียน\r\n"
                                     "ยืนยันต้องการยกเลิกการบันทึกคะแนนชุดนี้ก่อนไปปรับข้อมูลรายวิชาแน่นอน !\r\n"
                                     "Yes=ยกเลิก   No=ไม่ยกเลิก",
                                     "Confirm to Cancel !", Icon::Question, 0, Buttons::YesNo};

// Saving. %1: the subject code, %2 and %3: the pupil's ID and name, %4: the statement, %5: the failures so far.

inline const Message firstWriteFail{"ไม่สามารถบันทึกคะแนนรหัสวิชา  %1\r\nของนักเรียนหมายเลข %2  %3\r\n%4", "[1] บันทึกล้มเหลว %5",
                                    Icon::Warning, 10000};
// Has no %4, so the statement is not shown. The other markers mean the same as in
// `firstWriteFail`, and the [2] in the title tells the two apart.
inline const Message secondWriteFail{"ไม่สามารถบันทึกคะแนนรหัสวิชา  %1\r\nของนักเรียนหมายเลข %2  %3", "[2] บันทึกล้มเหลว %5",
                                     Icon::Warning, 10000};
/// %1: the subject code, %2: rows saved, %3: rows failed.
inline const Message saveSummary{"บันทึกคะแนนรหัสวิชา %1 สำเร็จจำนวน %2 ระเบียน  ไม่สำเร็จจำนวนระเบียน %3 ระเบียน\r\n"
                                 "โปรดตรวจสอบผลการบันทึกคะแนนในโอกาสต่อไป ?",
                                 "Check It ?", Icon::Question, 0, Buttons::OkCancel};

// Printing.

inline const Message subjectsTableFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มรหัสวิชา", "Subjects Table Fail"};
// For a read that worked but found no row; `subjectsTableFail` is for a read that failed. The
// teacher and transcript messages below form the same kind of pair.
inline const Message noSubjectRecord{"ไม่มีระเบียนข้อมูลจากแฟ้มรหัสวิชา ?", "No Record From Subjects"};
// `printList` uses this one directly, so a list cannot replace it through `ListMessages` as it can
// `noTeacherRecord`.
inline const Message teachersFail{cannotRead, "Teachers Fail"};
inline const Message schoolFail{cannotRead, "SchoolInformation Fail"};
inline const Message noTeacherRecord{"ไม่มีระเบียนข้อมูลจากแฟ้มครู ?", "No Record From Teachers"};
inline const Message transcriptsFail{"ไม่สามารถอ่านข้อมูลจากแฟ้มลงทะเบียนเรียน ?", "Read Transcripts Fail"};
inline const Message noTranscriptRecord{"ไม่มีระเบียนข้อมูลจากแฟ้มลงทะเบียนเรียน ?", "No Record From Transcripts"};

} // namespace quillery::task_messages
