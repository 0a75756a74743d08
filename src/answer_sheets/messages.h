/*
 * Holds the texts that the answer sheet windows show, mostly in Thai: plain strings, and messages
 * made of a text, a title, an icon and, where needed, further settings such as the buttons. The
 * caller fills the places %1, %2 and so on through `with`, in the order noted here, so a reworded
 * text must keep its numbers. A title can have places too, as in `countFail`.
 */
#pragma once

#include "platform/message.h"

namespace quillery::answer_sheets::messages {

// Must stay above the messages that use it as their title, since they are built from it when the
// program starts.
inline const QString tableFail = "Answer Sheet Table Fail";

// Files. %1: the path.

inline const Message fileFound{"พบแฟ้มข้อมูลกระดาษคำตอบ %1\r\nต้องการดำเนินการต่อแน่นอน...", "Answer Sheet !",
                               Icon::Information, 20000, Buttons::YesNo};
// Says that the answer file was not found and asks the user to check it and try again.
inline const Message fileNotFound{"ไม่พบแฟ้มข้อมูลกระดาษคำตอบ %1\r\nตรวจสอบแฟ้มข้อมูลและดำเนินการใหม่อีกครั้ง...",
                                  "Text File Not Found !", Icon::Question, 20000};
inline const Message noLineBreak{"%1\r\nAnswer Sheet Error\r\nOpen by Excel and save as type CSV again",
                                 "CSV Format Fail ?", Icon::None};
inline const Message noQuizName{
    "%1\r\nAnswer Sheet Error Cannot Read QuizName !\r\nOpen by Excel and save as type CSV again", "CSV Format Fail ?",
    Icon::None};
// `SheetEditor::save` shows this once the rows have been written, with the path of the file.
inline const Message fileSaved{"การบันทึกข้อมูลกระดาษคำตอบเสร็จสิ้น\r\n%1", "OK?", Icon::None};
/// %1: the quiz name.
inline const Message confirmQuizName{"QuizName Check %1\r\nต้องการดำเนินการต่อแน่นอน...", "QuizName !", Icon::Information,
                                     0, Buttons::YesNo};

// Settings that cannot be worked with, for the status pop-up.

inline const QString badItemCount = "จำนวนข้อสอบไม่เกิน 250 ข้อ...";
// The limit is written out in the text, so it has to be changed by hand together with
// `kOptionCount`.
inline const QString badChoiceCount = "จำนวนตัวเลือกไม่เกิน 5 ตัวเลือก...";
inline const QString badFullMark = "คะแนนเต็มไม่ถูกต้อง...";

// Opening.

inline const Message readBackFail{"ไม่สามารถอ่านข้อมูลจากตารางกระดาษคำตอบ", tableFail};
// Yes deletes the earlier analysis and starts anew, No keeps it. The text names [Y] and [N], so it
// fits only a box with these two buttons.
inline const Message analyseAgain{"เคยวิเคราะห์ข้อสอบชุดนี้ไปแล้ว ต้องการลบทิ้งเพื่อวิเคราะห์ใหม่ [Y] หรือ ไม่ต้องการวิเคราะห์ใหม่ [N]",
                                  "Confirm ?", Icon::Question, 0, Buttons::YesNo};

// Analysing.

/// %1: the table's number, %2: its name.
inline const Message countFail{"ไม่สามารถอ่านข้อมูลจากตารางกระดาษคำตอบ %1", "[%2] Table Fail"};
/// %1 to %3: the rows that each table holds of the test.
inline const Message confirmClear{"ตรวจสอบจำนวนระเบียนการวิเคราะห์ข้อสอบ\r\n"
                                  "[ItemInformation]=%1 Rec\r\n[ItemAnswerSheet]=%2 Rec\r\n[ItemAnalysis]=%3 Rec\r\n"
                                  "การวิเคราะห์ข้อสอบซ้ำจะลบระเบียนเดิมทิ้งทั้งหมด...",
                                  "Confirm ?", Icon::Question, 0, Buttons::OkCancel};
/// %1: the number of items, %2: the difficulty of the whole test, %3: its label.
inline const Message confirmStore{"การวิเคราะห์ข้อสอบเสร็จสิ้น...\r\n"
                                  "จำนวนข้อสอบ %1 ข้อ  ความยากง่ายของข้อสอบทั้งฉบับ %2 [%3]\r\n"
                                  "ต้องการจัดเก็บผลการวิเคราะห์นี้หรือไม่ ?",
                                  "Confirm Save ?", Icon::Question, 0, Buttons::YesNo};
/// %1: the statement, %2: the table's number.
inline const Message writeFail{"%1", "SQLERROR %2", Icon::None};

// Printing.

inline const Message summaryFail{"ไม่สามารถอ่านระเบียนประวัติข้อมูลจากตารางกระดาษคำตอบ  ItemInformation", tableFail};
// For a query that worked but found no row; `summaryFail` is for one that failed.
// `printItemAnalysis` chooses between the two.
inline const Message noSummary{"ไม่มีระเบียนประวัติข้อมูลจากตารางกระดาษคำตอบ  ItemInformation", tableFail};
inline const Message itemsFail{"ไม่สามารถอ่านระเบียนวิเคราะห์ข้อมูลจากตารางกระดาษคำตอบ  ItemAnalysis", tableFail};
// Stands to `itemsFail` as `noSummary` does to `summaryFail`.
inline const Message noItems{"ไม่มีระเบียนวิเคราะห์ข้อมูลจากตารางกระดาษคำตอบ  ItemAnalysis", tableFail};

} // namespace quillery::answer_sheets::messages
