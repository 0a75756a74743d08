/*
 * Holds the messages of the marks forms, with an English set in a nested namespace where a name
 * such as `noPartChosen` can exist again. Two messages take their text from `task_messages`, so a
 * change of wording there shows here too.
 */
#pragma once

#include "task_form/messages.h"

namespace quillery::marks::messages {

/// %1: the statement.
inline const Message fullMarksFail{task_messages::subjectsTableFail.text + "\r\n%1", "Subjects Table Fail"};
// Only the text is Thai; the title is the same as in the English set.
inline const Message noPartChosen{"ไม่มีระเบียนข้อมูลให้รายงานผล", "Unit Title Fail"};
/// Filled like `task_messages::firstWriteFail`.
inline const Message totalsWriteFail{task_messages::secondWriteFail.text, "[1] บันทึกล้มเหลว %5", Icon::Warning, 10000};

namespace english {

inline const Message gradeFail{"Cannot Read from Grade Record", "Grade Fail"};
inline const Message qualityGradeFail{"Cannot Read from Quality Grade Record", "Quality Garde Fail"};
inline const Message literatureGradeFail{"Cannot Read from Literature Grade Record", "Literature Garde Fail"};
inline const Message activeGradeFail{"Cannot Read from Active Grade Record", "Active Garde Fail"};
inline const Message subjectsFail{"Cannot Read from Subjects Record", "Subjects Fail"};

inline const Message noPartChosen{"No Data ?", "Unit Title Fail"};
// This text returns in `transcriptsFail`, and that of `noSubjectRecord` in `noTranscriptRecord`,
// so the title alone tells them apart.
inline const Message subjectsTableFail{"Cannot Read Data ?", "Subjects Table Fail"};
inline const Message noSubjectRecord{"No Record ?", "Subjects"};
inline const Message transcriptsFail{"Cannot Read Data ?", "Read Transcripts Fail"};
inline const Message noTranscriptRecord{"No Record ?", "Transcripts"};

} // namespace english

} // namespace quillery::marks::messages
