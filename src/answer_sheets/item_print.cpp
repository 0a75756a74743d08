/*
 * Previews two reports from the stored analysis of a test: its items with the lists of usable and
 * other ones, then its summary. Both tables are read before the first preview, and the work ends
 * with a message at the first that cannot be read or is empty. One `Report` serves both previews,
 * so the second keeps whatever is not replaced in between.
 */
#include "answer_sheets/item_print.h"

#include "answer_sheets/item_store.h"
#include "answer_sheets/messages.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "platform/report/report.h"

namespace quillery::answer_sheets {

namespace {

// After true the caller may dereference `feed`. A failed read and an empty table are told apart,
// and only one message is shown.
bool isPresent(Form& form, const Result<Table>& feed, const Message& failed, const Message& empty)
{
    const bool present = feed && !feed->isEmpty();
    if (!present)
        form.tell(feed ? empty : failed);
    return present;
}

// The keys are the names under which the reports receive these lines. The part brings its own
// blank after it, so an empty part adds nothing to its line.
QVariantMap headerLines(const Session& session, const QString& testName, const AnalysisHeaders& headers)
{
    const auto cut = withoutTrailingBlanks;
    const QString part = headers.part.isEmpty() ? QString() : cut(headers.part) + ' ';
    return {
        {"Header0",
         "รายงานผลการวิเคราะห์ข้อสอบรายข้อรหัสวิชา " + cut(headers.subjectCode) + "  " + cut(headers.subjectTitle)},
        {"Header1", "โรงเรียน" + session.School_Name + "  " + session.School_Province},
        {"Header2",
         "หน่วยการเรียน " + part + " [" + testName + "]  ปีการศึกษา " + session.EDBE + "  ภาคเรียนที่ " + session.vTerm},
        {"Header3", "รหัสครู " + cut(headers.teacherCode) + "   ชื่อ-นามสกุล  " + cut(headers.teacher)},
    };
}

/// The numbers of the usable items and of all the others, and how many there are of each.
QVariantMap itemLists(const Table& items)
{
    // Two digits are enough up to item 99; from 100 items on, every number is asked for with
    // three.
    const int digits = items.size() < 100 ? 2 : 3;
    // An item whose `Quality` is missing is not equal to 1 and so lands among the others.
    QStringList usable, others;
    for (const Row& item : items)
        (item.integer("Quality") == 1 ? usable : others) << '[' + ZStr(item.number("ItemNo"), digits) + "] ";
    return {{"footer1", usable.join(QString())},
            {"footer0", others.join(QString())},
            {"nQulity1", usable.size()},
            {"nQulity0", others.size()}};
}

} // namespace

void printItemAnalysis(Form& form, const QString& testName, const AnalysisHeaders& headers)
{
    const QString name = withoutTrailingBlanks(testName);
    const auto summaries = readSummaries(form.connection(), name);
    if (!isPresent(form, summaries, messages::summaryFail, messages::noSummary))
        return;
    const auto TAnal = readItems(form.connection(), name);
    if (!isPresent(form, TAnal, messages::itemsFail, messages::noItems))
        return;
    // Only the first row is used, even if the name has several.
    const Table TInfo = Table::of((*summaries)[0]);

    const Session& session = form.session();
    Report report{.layout = "item_analysis",
                  .rows = *TAnal,
                  .cursors = {{"TInfo", TInfo}, {"TAnal", *TAnal}},
                  .variables = {{"Report_From", session.Report_From}}};
    // Inserting a map adds to the variables, so `Report_From` stays.
    report.variables.insert(headerLines(session, name, headers));
    report.variables.insert(itemLists(*TAnal));
    runReport(&form, session.ProgPath, report, Destination::Preview);

    // The summary report runs over the single summary row, while the cursors and all variables but
    // the first heading stay as they were.
    report.layout = "item_Information";
    report.rows = TInfo;
    report.variables["Header0"] = "สรุป" + report.variables["Header0"].toString();
    runReport(&form, session.ProgPath, report, Destination::Preview);
}

} // namespace quillery::answer_sheets
