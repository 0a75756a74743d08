#pragma once

#include "platform/report/report.h"
#include "task_form/class_store.h"
#include "task_form/messages.h"

#include <functional>

namespace quillery {

class Form;

struct ListMessages {
    /// %1: the statement.
    Message subjectFail = task_messages::subjectsTableFail;
    Message noSubject = task_messages::noSubjectRecord;
    Message pupilsFail = task_messages::transcriptsFail;
    Message noPupils = task_messages::noTranscriptRecord;
    Message noTeacher = task_messages::noTeacherRecord;
};

/// One printed class list. It shows what is stored, never what is typed and unsaved.
struct ListPrint {
    QString layout;
    /// The feed `bSj`, after `Code`, `Titles`, `Types` and `Credits`.
    Selection subjectColumns;
    /// The rows `Rc`. The enrolment's codes and the pupil's statuses are added to its columns.
    ClassQuery pupils;
    /// Whether the layout gets the teacher's row as `bTc`.
    bool withTeacher = false;
    /// Whether a class without pupils is previewed too.
    bool evenWhenEmpty = false;
    /// Follows the credits, which end the subject line.
    QString creditsUnit = " หน่วยกิต  ";
    /// Follows the subject line in `Header2`.
    QString headerEnding;
    /// The last word on the report, for computed columns and other headers. False stops the print.
    std::function<bool(Report& report, const Row& bSj)> finish;
    ListMessages messages;
};

/// Reads the list's feeds and previews it. A subject or teacher row that cannot be read closes the form.
void printList(Form& form, const ListPrint& list);

/// The subject's `Credits` as headings show them: with one decimal.
QString creditsText(const Row& subject);

} // namespace quillery
