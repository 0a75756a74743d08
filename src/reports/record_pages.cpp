/*
 * Supplies the fixed, ordered table that drives the printing of record pages and the single-page
 * buttons: a page's kind decides how its data is prepared, its layouts what is run. Rows are
 * filled by position, so moving a field in RecordPage changes what the literals mean. The unit
 * pages come from a helper because they follow one pattern.
 */
#include "reports/record_pages.h"

namespace quillery::reports {

namespace {

using enum RecordPage::Kind;

RecordPage unitsFrom(int first)
{
    // A page spans four units: unitsFrom(5) gives the box PageUnit58, a caption ending in 5-8 and
    // firstUnit 5. Just the first of these pages names a button; a page with an empty name gets
    // none.
    const QString from = QString::number(first);
    const QString to = QString::number(first + 3);
    const QString caption = "หน่วย " + from + '-' + to;
    return {Units,
            "ledra_pp55A4",
            "ledra_pp55legal",
            "PageUnit" + from + to,
            caption,
            true,
            first == 1 ? "PrnUnit14" : "",
            caption,
            first};
}

} // namespace

const QList<RecordPage>& recordPages()
{
    // Built on the first call and kept until the program ends, so callers may hold references to
    // its elements. The Names row stops after its caption and takes the defaults: ticked, without
    // a button.
    static const QList<RecordPage> pages{
        {Cover, "Ledra_PP51A4", "Ledra_PP51Legal", "PageCheck1", "ปกหน้า", true, "PrnCover1", "ปกหน้า"},
        {Outcomes, "Ledra_PP52A4", "Ledra_PP52Legal", "PageCheck3", "ผลการเรียนรู้", true, "PrnStandard", "ผลการเรียนรู้"},
        {Names, "ledra_pp54A41", "ledra_pp54legal1", "PageCheck4", "รายชื่อ/เวลาเรียน1"},
        {Attendance, "ledra_pp54A42", "ledra_pp54legal2", "PageCheck5", "เวลาเรียน2", true, "PrnTimes", "เวลาเรียน"},
        unitsFrom(1),
        unitsFrom(5),
        unitsFrom(9),
        unitsFrom(13),
        unitsFrom(17),
        {Totals, "ledra_pp56A4", "ledra_pp56legal", "PageFinal", "กลาง/ปลาย/รวม", true, "PrnFinal", "ปลายภาค"},
        {Characteristics, "ledra_pp57A4", "ledra_pp57legal", "PageQuality", "คุณลักษณะ1", true, "PrnQuality", "คุณลักษณะ"},
        {Literacy, "ledra_pp58A4", "ledra_pp58legal", "PageLiterature", "อ่านคิดวิเคราะห์เขียน", true, "PrnLiterature",
         "อ่านคิดวิเคราะห์เขียน"},
        {PrePostTest, "ledra_pp59A4", "ledra_pp59legal", "PagePre_PostTest", "ก่อนเรียน-หลังเรียน", false,
         "PrnPre_PostTest", "ก่อน-หลังเรียน"},
        {Plan, "ledra_pp5AA4", "ledra_pp5Alegal", "PagePlanEval", "แบบการประเมินผล", true, "PrnPlanEval",
         "แบบการประเมินผล"},
        {Statistics, "Ledra_PP5BA4", "Ledra_PP5BLegal", "PageStatistic", "สถิติ", true, "PrnStatistics", "สถิติ"},
        {Indicators, "Ledra_PP53A4", "Ledra_PP53Legal", "PageCheck2", "มาตรฐาน/ตัวชี้วัด", true, "PrnIndicator", "มาตรฐาน"},
        {TValues, "ledra_pp5ta4", "ledra_pp5tlegal", "PageT", "ค่า T", false, "PrnPageT", "T-Calculation"},
    };
    return pages;
}

} // namespace quillery::reports
