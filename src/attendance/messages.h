#pragma once

#include "task_form/messages.h"

namespace quillery::attendance::messages {

/// Both forms bear it, before the class and the term.
inline const QString formTitle = "แบบฟอร์มบันทึกเวลาเรียนของนักเรียน";

// Entering.
inline const QString cannotGoOn = "\r\nภารกิจดำเนินการต่อไม่ได้ ...";
inline const Message noDateOrPeriod{"ขาดข้อมูล วันเดือนปี หรือ เริ่มคาบที่ขาด ?" + cannotGoOn, "Abort..."};
inline const Message incompleteAbsence{"ขาดข้อมูล วันเดือนปี หรือ เริ่มคาบที่ขาด  หรือจำนวนคาบที่ขาด หรือ ประเภทที่ขาด ?" + cannotGoOn,
                                       "Abort..."};

// For the status pop-up.
inline const QString unlikelyRoom = "กรอกหมายเลขห้องดูไม่มีเหตุผล";
inline const QString unlikelyPeriods = "กรอกจำนวนคาบที่ขาดดูไม่มีเหตุผล";
inline QString hoursOutOfRange(int lowest, int highest)
{
    return "กรอกจำนวนคาบในช่วง " + QString::number(lowest) + " ถึง " + QString::number(highest);
}

/// %1: the subject code, %2 and %3: the pupil's ID and name, %4: the failures so far.
inline Message pupilFailure(const QString& what)
{
    return {what + "%1\r\nของนักเรียนหมายเลข %2  %3", "บันทึกล้มเหลว %4", Icon::Warning, 10000};
}
inline const Message lookUpFail = pupilFailure("ไม่สามารถตรวจสอบระเบียนเวลาเรียนรหัสวิชา  ");
inline const Message overwriteFail = pupilFailure("ไม่สามารถปรับปรุงเวลาเรียนรหัสวิชา  ");
inline const Message insertFail = pupilFailure("ไม่สามารถเพิ่มระเบียนเวลาเรียนรหัสวิชา  ");
inline const Message totalFail = pupilFailure("ไม่สามารถอ่านระเบียนรวมเวลาเรียนรหัสวิชา  ");

/// %1: the subject code.
inline Message storedSummary(const QString& outcome)
{
    return {"บันทึกเวลาเรียนรหัสวิชา %1" + outcome + "โปรดตรวจสอบผลการบันทึกคะแนนในโอกาสต่อไป ?", "Check It ?", Icon::Question,
            0, Buttons::OkCancel};
}
/// %2 and %3: the records written and failed.
inline const QString recordCounts = " สำเร็จจำนวน %2 ระเบียน  ไม่สำเร็จจำนวนระเบียน %3 ระเบียน\r\n";
/// %4 and %5: the totals written and failed.
inline const Message saveSummary =
    storedSummary(recordCounts + "ชุดที่ 2 สำเร็จจำนวน %4 ระเบียน  ไม่สำเร็จจำนวนระเบียน %5 ระเบียน\r\n");
inline const Message importSummary = storedSummary(recordCounts);
inline const Message updated = storedSummary(" สำเร็จแล้ว");

// Deleting. %1 to %4: the record's pupil, subject, date and period, %5: the statement.
inline const QString ofRecord = "การขาดเรียนของนักเรียนหมายเลข %1 รหัสวิชา %2 ของวันที่ %3 คาบที่ %4";
inline const Message confirmDeletion{"ยืนยันต้องการลบระเบียน" + ofRecord, "Confirm Task ...", Icon::Question, 0,
                                     Buttons::OkCancel};
inline const Message deleted{"การลบระเบียน" + ofRecord + "\r\nสำเร็จแล้ว...", "Success Task ...", Icon::Information,
                             20000};
inline const Message deletionFail{"การลบระเบียน" + ofRecord + "\r\nไม่สำเร็จ...\r\n%5", "Success Task ...", Icon::Stop,
                                  20000};
inline const Message totalAfterDeletionFail{"การปรับปรุงจำนวนคาบ" + ofRecord + "\r\nไม่สำเร็จ...\r\n%5", "Success Task ...",
                                            Icon::Stop, 20000};

// Importing.
/// %1: the path.
inline const Message noAbsenceFile{"ไม่พบแฟ้มข้อมูลการขาดเรียน %1?", "File Data Not Found ?"};
/// %1: the statement.
inline const Message searchFail{"%1", "Fail ?", Icon::None};
/// %1: the subject code, %2: the pupil's ID, %3: the teacher code, %4: the failures so far.
inline const Message importInsertFail{"ไม่สามารถเพิ่มระเบียนเวลาเรียนรหัสวิชา  %1  ของนักเรียนหมายเลข %2  ของครูรหัส %3",
                                      "บันทึกล้มเหลว %4", Icon::Warning, 10000};

// The hours summary. %1: the number of changed rows.
inline const Message confirmRevert{"มีระเบียนที่บึนทึกเวลาเรียนไว้จำนวน %1 ระเบียน\r\n"
                                   "ยืนยันต้องการยกเลิกการบันทึกเวลาเรียนชุดนี้แน่นอน !\r\n"
                                   "Yes=ยกเลิก   No=ไม่ยกเลิก",
                                   "Confirm to Cancel !", Icon::Question, 0, Buttons::YesNo};

} // namespace quillery::attendance::messages
