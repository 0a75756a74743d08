#pragma once

#include "task_form/messages.h"

namespace quillery::ratings::messages {

// For the status pop-up.

inline const QString scale = "0=ไม่ผ่าน 1=ผ่าน 2=ดี 3=ดีเยี่ยม";
inline const QString notARating = "กรอกผลการประเมินเป็น " + scale + " เท่านั้น";
inline const QString notReady = " Not Ready ?";

// Setting up. %1 and %2: the subject's code and title.

inline const Message qualityNotShared{"รหัสวิชา %1  รายวิชา %2\r\nไม่นำไปประเมินคุณลักษณะอันพึงประสงค์ร่วมกับกลุ่มสาระ ?", "โปรดทราบ",
                                      Icon::Information};
inline const Message literacyNotShared{"รหัสวิชา %1  รายวิชา %2\r\nไม่นำไปประเมินอ่านคิดวิเคราะห์เขียนร่วมกับกลุ่มสาระ ?", "โปรดทราบ",
                                       Icon::Information};

// Entering.

inline const Message noColumnChosen{task_messages::noColumnOpen.text, "Select Column?", Icon::Stop, 20000};

// Saving the characteristics. The failures are filled like `task_messages::firstWriteFail`.

inline const Message levelsWriteFail{task_messages::firstWriteFail.text, "[S1] บันทึกล้มเหลว %5", Icon::Warning, 10000};
inline const Message subItemsWriteFail{task_messages::firstWriteFail.text, "[S2] บันทึกล้มเหลว %5", Icon::Warning, 10000};
/// %1: the statement, %2: its result code.
inline const Message levelsTrace{"cSqlCmd = %1", "%2", Icon::None};
inline const Message subItemsTrace{"cSqlCmd2 = %1", "%2", Icon::None};

// Printing.

/// %1: the statement.
inline const Message subjectStatementFail{task_messages::subjectsTableFail.text + "\r\n%1", "Subjects Table Fail"};
inline const Message noTeacherRecord{task_messages::noSubjectRecord.text, "No Record From Teachers"};

} // namespace quillery::ratings::messages
