/*
 * Gives the answer panel its captions, with the Thai wording as defaults, so that another language
 * replaces only the members it sets.
 */
#pragma once

#include <QStringList>

namespace quillery::answer_sheets {

/// The captions of the answer panel that the English form translates.
struct PanelTexts {
    QString noFile = "ชื่อแฟ้มตรวจข้อสอบ";
    QString testName = "ชื่อแบบทดสอบ";
    QString itemCount = "จำนวนข้อสอบ/ฉบับ";
    QString idColumns = "คอลัมน์หมายเลขประจำตัว";
    QString answerColumns = "คอลัมน์ตัวเลือกข้อสอบ";
    QString choiceType = "แบบตัวเลือก";
    QString choiceCount = "จำนวนตัวเลือก/ข้อ";
    QString fullMark = "คะแนนเต็ม";
    QString groupType = "กลุ่มสูงต่ำแบบเกณฑ์";
    QString key = "เฉลย";
    // Tells the user that 0 and X give no marks and 9 and Y give them to everybody; it must agree
    // with `isVoid` and `isFree`.
    QString keyLegend = "[เฉลย 0,X=ไม่มีคะแนน  9,Y=ได้คะแนนทุกคน]";
    QString edit = "กระดาษคำตอบ";
    QString score = "ตรวจคำตอบ";
    QString clearMarks = "ลบคะแนนเดิมทิ้ง[ขส=>-1]";
    QString clearAnalysis = "ลบวิเคราะห์เดิมทิ้ง";
    // The headings follow the order of the fields of `Sheet`.
    QStringList listHeaders = {"ลำดับที่", "หมายเลข", "กระดาษคำตอบ", "คะแนน", "ลำดับ", "กลุ่ม"};
};

} // namespace quillery::answer_sheets
