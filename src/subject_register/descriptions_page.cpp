/*
 * Builds the page as one form of captioned boxes, each made for a column of the shared draft. Two
 * handlers hang on it: one checks the English code when its box is left, the other answers the
 * teacher button. Both keep references to what they are given, so the form and the draft must
 * outlive the page.
 */
#include "subject_register/descriptions_page.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/leave_check.h"
#include "foundation/form.h"
#include "subject_register/boxes.h"
#include "subject_register/messages.h"
#include "subject_register/page_layout.h"
#include "subject_register/subject_draft.h"
#include "task_form/subject_store.h"

namespace quillery::subject_register {

namespace {

/// An English code must not be the Thai code of any subject. When that cannot be found out, it passes.
bool acceptsEnglishCode(Form& form, const QVariant& code)
{
    // An empty entry has nothing to compare, so the lookup is spared.
    if (code.isNull())
        return true;
    const auto namesakes = readSubjects(form.connection(), code.toString());
    // A failed read and a read without rows both let the code pass.
    if (!namesakes || namesakes->isEmpty())
        return true;
    form.tell(messages::duplicateCode.with(code.toString()));
    return false;
}

void addTeachers(QGridLayout* fields, Form& form, SubjectDraft& draft)
{
    QWidget* box = makeBox(draft, "TeacCodeList");
    box->setToolTip("เช่น 101,112,703,...");

    auto* button = new Button("TCCmdList", {.icon = "people", .toolTip = "กำหนดรหัสครูที่สอน"});
    button->setFixedHeight(kBoxHeight);
    // The list of teachers is in the school's own database, which this program never reaches.
    onClick(button, [&form, box] {
        form.tell(messages::teacherListFail);
        box->setFocus();
    });
    // `addField` runs first and returns the row it has just made, which puts the button in column
    // 2 beside its box. After the three texts, rows 0 to 2, that is row 3.
    fields->addWidget(button, addField(fields, "รหัสครูที่สอน", box), 2);
}

} // namespace

QWidget* makeDescriptionsPage(Form& form, SubjectDraft& draft)
{
    QWidget* englishCode = makeBox(draft, "EnglCODE");
    // The check reads the code from the draft and not from the box, so it judges what the draft
    // holds at that moment.
    new LeaveCheck(englishCode, [&form, &draft] { return acceptsEnglishCode(form, draft.value("EnglCODE")); });

    QGridLayout* fields = formLayout();
    addField(fields, "สาระสำคัญ", makeBox(draft, "UnitDescription"));
    addField(fields, "คำอธิบายรายวิชา", makeBox(draft, "SubjectDescription"));
    addField(fields, "ผลการเรียนรู้", makeBox(draft, "ObjectDescription"));
    addTeachers(fields, form, draft);
    addField(fields, "EnglishCode", englishCode, "LBLID1");
    addField(fields, "Title", makeBox(draft, "EnglTitles"));

    auto* page = new QWidget;
    pageLayout(page, QBoxLayout::TopToBottom)->addLayout(fields);
    return page;
}

} // namespace quillery::subject_register
