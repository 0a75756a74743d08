/*
 * Holds the fixed table of form variants, looked up by form name. A variant joins the kind of
 * parts, the look, the register form to open and the texts with two switches. The text functions
 * set just what differs; everything they leave out keeps the defaults of `PartMarksTexts`, which
 * are those of the current units form.
 */
#include "marks/part_marks_variants.h"

#include "foundation/variants.h"
#include "marks/messages.h"

namespace quillery::marks {

namespace {

// Adds a tip to the absence box and leaves every other text at its default.
PartMarksTexts earlierTexts()
{
    return {.absenceFlagTip = "คำนวณผลการเรียนใหม่เมื่อจัดเก็บ"};
}

// Serves both term forms. The absence texts need no change here, because the form hides that box
// for term parts.
PartMarksTexts termTexts()
{
    return {.title = "แบบฟอร์มบันทึกคะแนนรวมหน่วยการเรียนรู้/กลางภาค/ปลายภาคของนักเรียน",
            .chooser = "หน่วยคะแนน",
            .fill = {.targetCaption = "เลือกคะแนนย่อย"}};
}

// Several members are filled by position, such as the frame, grid, fill and answer texts, so a
// string added or moved there shifts the ones after it. The print tips must keep the order of
// `PartList`. Icons are taken from the shared faces, so that they stay the same in both languages.
PartMarksTexts englishTexts()
{
    namespace english = messages::english;
    return {
        .title = "Unit's Mark Record for ",
        .chooser = "Unit",
        .unitPrefix = "Unit ",
        .absenceFlag = "For\"I\"",
        .pupils = "Student Names",
        .printHeading = "Print",
        .filesHeading = "Unit Marks",
        .sum = {"Sum Mark", faces::sum.icon, "Sum Mark"},
        .save = {"Record", faces::save.icon, faces::save.toolTip},
        .revert = {"Refresh", faces::revert.icon, "Refresh"},
        .subjectRegister = {"Update Subject", faces::subjectRegister.icon, "Update Subject"},
        .printTips = {"Print mark by room", "Print mark by teacher style 1", "Print mark by teacher style 2",
                      "Print all mark by room", "Print all mark by teacher"},
        .frame = {"Course Code",
                  "Teacher Code",
                  "Ending",
                  {english::gradeFail, english::qualityGradeFail, english::literatureGradeFail,
                   english::activeGradeFail},
                  english::subjectsFail},
        .grid = {"Select", "ID", "Students' Name", "Class", "NO.", "Remark"},
        .columns = {.captions = {"Sub1", "Sub2", "Sub3", "Sub4", "Sub5"},
                    .toolTip = "Record %1",
                    .computed = {{.request = {.caption = "SUM", .toolTip = "ขอกรอกช่องรวม"}, .toolTip = "Record 6"}}},
        .fill = {"Sub Knowledge Unit", "Mark", "Room", "Re-Place", "Record Group Mark", "Select All", "Deselect All",
                 "Record", "Exit"},
        .answers = {"Examination File Name",
                    "Examination Name",
                    "Number of Item",
                    "ID Columns",
                    "Choice Columns",
                    "Type Of Choice",
                    "Number of Choice",
                    "Full Mark",
                    "High-Low Group",
                    "Answer",
                    "[Answer 0,X=No Mark  9,Y=All Mark]",
                    "Answer Sheet",
                    "Check Answer",
                    "Delete OldMark[Absent=>-1]",
                    "Delete Old Item Analysis",
                    {"NO.", "ID", "Choices", "Mark", "Sort", "Group"}},
    };
}

} // namespace

const PartMarksVariant& partMarksVariant(const QString& name)
{
    using enum PartMarksVariant::Parts;
    // Being static, the table lives until the program ends, which the form relies on: it keeps a
    // reference to its variant. Where the switches are left out, both are false.
    static const PartMarksVariant variants[] = {
        {"ledra3_markunit", Units, kCurrentLook, "ledra3_curriculumn", {}, /*loadsCsv=*/true},
        {"ledra2_markunit", Units, kEarlierLook, "ledra2_curriculumn", earlierTexts()},
        {"ledra2_markunite", Units, kEarlierLook, "ledra2_curriculumn", englishTexts(), false, /*english=*/true},
        {"ledra3_markmidtermfinal", Term, kCurrentLook, "ledra3_curriculumn", termTexts(), /*loadsCsv=*/true},
        {"ledra2_markmidtermfinal", Term, kEarlierLook, "ledra_curriculumn", termTexts()},
    };
    return variantNamed(variants, name);
}

} // namespace quillery::marks
