#pragma once

#include "answer_sheets/panel_texts.h"
#include "task_form/column_lock.h"
#include "task_form/fill_panel.h"
#include "task_form/pupil_model.h"
#include "task_form/task_form.h"

namespace quillery::marks {

/// Every caption of the form that differs between its variants.
struct PartMarksTexts {
    QString title = "แบบฟอร์มบันทึกคะแนนหน่วยการเรียนรู้ของนักเรียน";
    QString chooser = "หน่วยการเรียนรู้";
    QString unitPrefix = "หน่วยที่ ";
    QString absenceFlag = "ใช้ตัดสิน\"ร\"";
    QString absenceFlagTip;
    QString pupils = "รายชื่อนักเรียน";
    QString printHeading = "พิมพ์";
    QString filesHeading = "นำเข้าคะแนน";
    ButtonFace sum = faces::sum;
    ButtonFace save = faces::save;
    ButtonFace revert = faces::revert;
    ButtonFace subjectRegister = faces::subjectRegister;
    /// In the order of `PartList`.
    QStringList printTips = {"พิมพ์คะแนนหน่วยการเรียนรู้ตามห้อง", "พิมพ์คะแนนหน่วยการเรียนรู้ตามครูผู้สอนแบบ1",
                             "พิมพ์คะแนนหน่วยการเรียนรู้ตามครูผู้สอนแบบ2", "พิมพ์คะแนนหน่วยการเรียนรู้รวมตามห้อง",
                             "พิมพ์คะแนนหน่วยการเรียนรู้รวมตามครูผู้สอน"};
    FrameTexts frame;
    GridHeaders grid;
    ColumnLockTexts columns{.captions = {"ย่อย1", "ย่อย2", "ย่อย3", "ย่อย4", "ย่อย5"},
                            .computed = {{.request = {.caption = "รวม", .toolTip = "ขอกรอกช่องรวม"}}}};
    FillTexts fill;
    answer_sheets::PanelTexts answers;
};

struct PartMarksVariant {
    enum class Parts {
        Units, ///< The pre-test, each unit and the post-test.
        Term,  ///< The units together, the midterm and the final.
    };

    QString name;
    Parts parts;
    FormLook look;
    QString registerForm;
    PartMarksTexts texts;
    bool loadsCsv = false;
    /// English names, titles and prints; no spreadsheets and no scanner files.
    bool english = false;
};

/// The variant of that form name. An unknown name throws.
const PartMarksVariant& partMarksVariant(const QString& name);

} // namespace quillery::marks
