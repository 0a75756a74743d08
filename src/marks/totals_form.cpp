/*
 * Fills a grid with a class's unit, midterm and final marks, sums them into totals and grades the
 * totals. load() reads the subject's scheme and the marks and hands them to the grid, and
 * showColumns() then sets the column limits from the scheme. The sum and rebuild buttons change
 * only the grid's rows; the file gets them in save(). Reverting and visiting the subject register
 * both end in load(), which replaces the rows, so they ask first when rows have changed. The grade
 * tables have to be read before load(), because the grade column's rule and the grading use them.
 */
#include "marks/totals_form.h"

#include "exchange/mark_copy.h"
#include "exchange/spreadsheet_tools.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/labels.h"
#include "foundation/names.h"
#include "foundation/text.h"
#include "foundation/variants.h"
#include "marks/mark_lists.h"
#include "subject_register/subject_register.h"
#include "task_form/column_lock.h"
#include "task_form/column_strip.h"
#include "task_form/number_fill_panel.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>

namespace quillery::marks {

namespace {

ListPrint signedByTeacher(ListPrint list)
{
    // The capture copies the list's own finish step before the assignment replaces it. The new
    // step adds the teacher's line to the report and then runs the old one, so its result is kept.
    list.finish = [compute = list.finish](Report& report, const Row& bSj) {
        const Row& bTc = report.cursors["bTc"][0];
        report.variables["Report_From"] = "ครูผู้สอน " + xTrim(bTc.text("TeacCode")) + "  " + xTrim(bTc.text("PREFIX"))
                                          + xTrim(bTc.text("FIRSTNAME")) + "  " + xTrim(bTc.text("LASTNAME"))
                                          + "  กลุ่มสาระการเรียนรู้" + WhatIsContent(xTrim(bTc.text("xContent")));
        return compute(report, bSj);
    };
    return list;
}

} // namespace

const TotalsVariant& totalsVariant(const QString& name)
{
    // Static, because each form keeps a reference to its variant for as long as it lives.
    static const TotalsVariant variants[] = {
        {"ledra3_marktotal", kCurrentLook, "ledra3_curriculumn"},
        {"ledra2_marktotal", kEarlierLook, "ledra_curriculumn", /*copiesMarks=*/true},
    };
    return variantNamed(variants, name);
}

// The work area comes first: buildTools() needs the grid for the spreadsheet tools and the fill
// panel for its show button.
TotalsForm::TotalsForm(const TotalsVariant& variant, Session& session, QWidget* parent)
    : TaskForm(variant.name, variant.look, session, parent), m_variant(variant)
{
    buildWorkArea();
    buildTools();
}

void TotalsForm::buildWorkArea()
{
    // The names stand in the order of TotalsColumn, whose values serve as column indexes
    // everywhere here. UM4 fills the spare index 3, which puts the total at 4 and the grade at 5.
    m_grid =
        new PupilGrid("GridX", m_variant.look.rowHeight, {}, {{"UM1"}, {"UM2"}, {"UM3"}, {"UM4"}, {"UM5"}, {"UM"}});
    connect(m_grid, &PupilGrid::pupilClicked, this,
            [this](const Pupil& pupil) { runAction(this, [&] { showstudentpict(pupil); }); });

    auto* strip = new ColumnStrip(m_grid, 3);
    QLabel* heading = makeHeading("รายชื่อนักเรียน", "Standardlabel4");
    heading->setAlignment(Qt::AlignBottom);
    strip->placeLeading(heading);
    placeRebuildButtons(*strip);
    m_columnLock = new ColumnLock(m_grid, strip,
                                  {.captions = {"หน่วย", "กลาง", "ปลาย", "", "รวม"},
                                   .computed = {{.request = {.caption = "เกรด", .toolTip = "ขอบันทึกเกรดเอง"}}}});

    // The panel gets its targets in showColumns(), since the full marks are known only after a
    // load.
    m_fillPanel = new NumberFillPanel({.targetCaption = "เลือกคะแนนรวม"});

    workArea().addWidget(strip);
    workArea().addWidget(m_grid, 1);
    workArea().addWidget(m_fillPanel);
}

void TotalsForm::placeRebuildButtons(ColumnStrip& strip)
{
    // The column is both the button's place on the strip and the argument of rebuild(). The spare
    // column has no button.
    constexpr struct {
        const char* name;
        const char* icon;
        const char* toolTip;
        int column;
    } kButtons[] = {{"CmdUnit", "collection", "รวมหน่วยการเรียนย่อยใหม่", UnitColumn},
                    {"CmdMidterm", "hourglass-split", "รวมคะแนนย่อยกลางภาคใหม่", MidtermColumn},
                    {"CmdFinal", "flag", "รวมคะแนนย่อยปลายภาคใหม่", FinalColumn},
                    {"CmdTotal", "calculator", "รวมคะแนนทั้งหมดใหม่", TotalColumn},
                    {"CmdGrade", "award", "ประเมินผลการเรียนใหม่", GradeColumn}};
    for (const auto& [name, icon, toolTip, column] : kButtons) {
        // The click comes long after this loop has ended, so the handler holds its own copy of the
        // column.
        strip.place(makeButton(HoverButton::bbutton, name, {.icon = icon, .toolTip = toolTip},
                               [this, column = column] { rebuild(column); }),
                    0, column, column);
    }
}

void TotalsForm::buildTools()
{
    const ButtonFace sumFace{"รวมคะแนน/ตัดเกรด", faces::sum.icon, "รวมคะแนน/ตัดเกรด"};
    addTools({makeButton(HoverButton::bbutton, "CmdSUM", sumFace, [this] { sumAndGrade(); })});
    addTools({makeButton(HoverButton::gbutton, "CmdSave", faces::save, [this] { save(); })});
    addTools({m_fillPanel->showButton()});
    addTools({makeButton("CmdRevert", faces::revert, [this] { revert(); })});
    addTools({makeButton("Command21", faces::subjectRegister, [this] { editSubject(); })});

    addToolHeading("พิมพ์");
    addTools(makePrintButtons());

    addTools({new exchange::SpreadsheetTools(*this, {m_grid}, exchange::kTotalsSheet)});
    if (m_variant.copiesMarks) {
        addToolHeading("สำเนาคะแนนไปฐานข้อมูลอื่น");
        addTools(exchange::makeMarkCopyButtons(*this));
    }
}

QWidgetList TotalsForm::makePrintButtons()
{
    constexpr struct {
        const char* name;
        const char* icon;
        const char* toolTip;
        const char* layout;
        bool detailed;
        bool withTeacher;
    } kPrints[] = {
        {"CmdPrint1", "printer", "พิมพ์คะแนนหน่วยการเรียนรู้ตามห้อง", "orv_markunit41", false, false},
        {"CmdPrint2", "person-lines-fill", "พิมพ์คะแนนหน่วยการเรียนรู้ตามครูผู้สอนแบบ1", "orv_markunit42", false, true},
        {"Command3", "table", "พิมพ์คะแนนหน่วยการเรียนรู้รวมตามห้อง", "orv_markunit31", true, false},
        {"Command5", "person-workspace", "พิมพ์คะแนนหน่วยการเรียนรู้รวมตามครูผู้สอน", "orv_markunit32", true, true}};

    QWidgetList buttons;
    for (const auto& print : kPrints) {
        // The entry is captured by value, and its pointers lead to string literals, so it outlives
        // this function. The list is built at the click and therefore uses the grade table as it
        // is then.
        buttons << makeButton(
            HoverButton::ybutton, print.name, {.icon = print.icon, .toolTip = print.toolTip}, [this, print] {
                ListPrint list = print.detailed ? totalsDetailList(atabgrade) : totalsSummaryList(atabgrade);
                list.layout = print.layout;
                list.withTeacher = print.withTeacher;
                // Only the summary by teacher gets the teacher's line: CmdPrint2 is wrapped, while
                // Command5, which is detailed, prints its list as it is.
                printList(*this, print.withTeacher && !print.detailed ? signedByTeacher(list) : list);
            });
    }
    return buttons;
}

void TotalsForm::setUp()
{
    setTitle("แบบฟอร์มรวมคะแนนหน่วยการเรียนรู้/กลางภาค/ปลายภาค/คะแนนรวมของนักเรียน"
             + IsLevelYearth(session().vLevel, session().vYearth) + "   ปีการศึกษา " + session().EDBE);
    // Reading comes before setDefaultBands(), which fills in only the grades that have no bands
    // yet.
    const bool gradesRead = readGradeTables();
    // This opening grades by the default bands even when the file does not take them; the next tries again.
    for (const GradeBand& band : setDefaultBands(atabgrade))
        std::ignore = writeGradeBand(connection(), band);
    if (gradesRead)
        load();
}

void TotalsForm::load()
{
    if (!readSubject())
        return;
    auto scheme = readTotalsScheme(connection(), session().key().code);
    if (!scheme)
        return closeWith(task_messages::subjectsTableFail);
    auto totals = readTotals(connection(), session().cipher, session().key(), *scheme);
    if (!totals)
        return closeWith(task_messages::registerTableFail);

    // Members change only after both reads have succeeded, so a failure leaves the scheme, the
    // rebuilt parts and the rows matching each other. showColumns() reads m_scheme and must
    // follow.
    m_scheme = std::move(*scheme);
    m_rebuiltParts = std::move(totals->rebuiltParts);
    m_grid->setRows(std::move(totals->rows));
    showColumns();
    m_columnLock->reset();
    m_columnLock->focusFirst();
}

void TotalsForm::showColumns()
{
    const int totalFullMark = m_scheme->total().fullMark;
    const std::vector<FillTarget> markColumns{{"หน่วยการเรียนรวม", UnitColumn, m_scheme->part(UnitColumn).fullMark},
                                              {"กลางภาค", MidtermColumn, m_scheme->part(MidtermColumn).fullMark},
                                              {"ปลายภาค", FinalColumn, m_scheme->part(FinalColumn).fullMark},
                                              {"คะแนนรวม", TotalColumn, totalFullMark}};
    PupilModel& pupils = m_grid->pupils();
    // With full marks of 100 for the total and 20 for the midterm, the midterm column is headed
    // "20", is usable and has a rule from kAbsent to 20. A part whose full mark is 0 is not
    // usable, and a total of 0 shuts all the columns.
    for (const auto& [entry, column, fullMark] : markColumns) {
        // The whole column description is replaced, so the name has to be carried over from the
        // present one.
        pupils.setValueColumn(column, {.name = pupils.valueColumn(column).name,
                                       .header = QString::number(fullMark),
                                       .usable = totalFullMark > 0 && fullMark > 0,
                                       .rule = numberRule(kAbsent, fullMark)});
    }
    pupils.setValueColumn(SpareColumn, {.name = "UM4", .header = "", .usable = false});
    pupils.setValueColumn(GradeColumn,
                          {.name = "UM", .header = "G?", .usable = totalFullMark > 0, .rule = gradeRule(atabgrade)});

    m_fillPanel->dismiss();
    m_fillPanel->setTargets(m_grid, markColumns);
}

// A total that has components is always replaced by their sum. One without them keeps what the row
// holds, unless totalOf() gives kAbsent, which is written over it. The grade follows whichever
// total the row ends up with: if 55 was typed and is kept, 55 is graded.
void TotalsForm::sumAndGrade()
{
    const bool hasParts = m_scheme->total().hasComponents();
    m_grid->pupils().editRows([this, hasParts](PupilRow& row) {
        const Mark total = m_scheme->totalOf(row);
        const bool isSummed = hasParts || total == kAbsent;
        if (isSummed)
            row.values[TotalColumn] = total;
        grade(row, isSummed ? std::optional<double>(total) : row.valueToSave(TotalColumn).number());
    });
    m_grid->goToRow(0);
}

// Each button redoes its own column and nothing that depends on it: a new unit mark leaves the
// total alone, and a new total leaves the grade alone. Marks that were entered directly are not
// touched, as there is nothing to build them from.
void TotalsForm::rebuild(int column)
{
    PupilModel& pupils = m_grid->pupils();
    if (column == GradeColumn) {
        pupils.editRows([this](PupilRow& row) { grade(row, row.valueToSave(TotalColumn).number()); });
    } else if (column == TotalColumn) {
        if (!m_scheme->total().isEnteredDirectly())
            pupils.editRows([this](PupilRow& row) { row.values[TotalColumn] = m_scheme->totalOf(row); });
    } else if (!m_scheme->part(column).isEnteredDirectly()) {
        // The parts are matched to rows by position alone, so editRows() must visit every row
        // once, in the order in which load() set them. The values date from that load; edits in
        // the grid do not enter them.
        auto rebuilt = m_rebuiltParts.cbegin();
        // The column also indexes the array of parts, which works because the unit, midterm and
        // final columns are 0, 1 and 2.
        pupils.editRows([&](PupilRow& row) { row.values[column] = (*rebuilt++)[column]; });
    }
    m_grid->goToRow(0);
}

void TotalsForm::grade(PupilRow& row, std::optional<double> total) const
{
    row.values[GradeColumn] = gradeFor(atabgrade, aSubjects.text("Types"), total);
}

// Saving does not renew m_rebuiltParts; only load() does. The closing message counts the failed
// rows as well as the saved ones.
void TotalsForm::save()
{
    const RecordKey key = session().key();
    const SaveTally tally = saveChangedRows(*this, m_grid->pupils(), {totalsSaveStep(connection(), key)});
    m_grid->goToRow(0);
    tell(task_messages::saveSummary.with(key.code, tally.saved, tally.failed));
}

void TotalsForm::revert()
{
    if (mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRevert))
        load();
}

// The question comes before the visit, because the load afterwards discards the grid's changes in
// any case. That load is needed since the register may have changed the full marks.
void TotalsForm::editSubject()
{
    if (!mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRegister))
        return;
    subject_register::visitRegister(*this, m_variant.registerForm);
    load();
}

} // namespace quillery::marks
