/*
 * Shows the pupils of one subject in a grid, with either their three hours or the marks of one
 * unit, and lets the hours be typed, derived, recounted from the absence records and saved.
 * Display goes through load(), which reads rows and limits, rebuilds the grid when the kind of
 * columns changes and then sets up columns, fill panel and buttons. m_unit says which of the two
 * the grid holds, and the other methods rely on it agreeing with the columns. Calculations change
 * only the grid's rows; save() hands the changed ones to the store.
 */
#include "attendance/hours_form.h"

#include "attendance/absence_store.h"
#include "attendance/hours_list.h"
#include "attendance/hours_store.h"
#include "attendance/messages.h"
#include "attendance/unit_bar.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/labels.h"
#include "foundation/variants.h"
#include "platform/status_popup.h"
#include "subject_register/subject_register.h"
#include "task_form/column_lock.h"
#include "task_form/column_strip.h"
#include "task_form/number_fill_panel.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>

namespace quillery::attendance {

namespace {

constexpr int kRoomButtons = 20;

QStringList captionsOf(const QString& unit)
{
    return unit.isEmpty() ? QStringList{"เต็ม", "เรียน", "ขาด"} : QStringList{"ย่อย1", "ย่อย2", "ย่อย3", "ย่อย4"};
}

} // namespace

const HoursVariant& hoursVariant(const QString& name)
{
    // The table is static, so the returned reference stays valid for a form, which keeps it
    // without making a copy.
    static const HoursVariant variants[] = {
        {"ledra3_absentsum", kCurrentLook, "ledra3_curriculumn"},
        {"ledra_absentsum", {kEarlierLook.size, theme::kBrand, kEarlierLook.rowHeight}, "ledra_curriculumn", true},
    };
    return variantNamed(variants, name);
}

HoursForm::HoursForm(const HoursVariant& variant, Session& session, QWidget* parent)
    : TaskForm(variant.name, variant.look, session, parent), m_variant(variant)
{
    // Comes before buildGrid(), which looks at m_unitBar to place the grid and to add the spare
    // column buttons.
    if (variant.showsUnits) {
        m_unitBar = new UnitBar(session.key());
        connect(m_unitBar, &UnitBar::unitChosen, this, [this] { runAction(this, [this] { chooseUnit(); }); });
        workArea().addWidget(m_unitBar);
    }
    buildGrid();
    m_fillPanel =
        new NumberFillPanel({.targetCaption = "เลือกหน่วยเวลาเรียนรวม", .valueCaption = "เวลาบันทึก"}, kRoomButtons);
    m_fillPanel->setTicksInGrid(false);
    workArea().addWidget(m_fillPanel);
    // The fill panel must exist by now, as its show button is one of the tools.
    buildTools();
}

void HoursForm::buildGrid()
{
    // The hours and a unit's marks differ in their number of columns.
    delete m_strip;
    // The strip was built on this grid, so it goes first. On the first call both are null and the
    // deletes do nothing.
    delete m_grid;

    const QStringList captions = captionsOf(m_unit);
    const int count = static_cast<int>(captions.size());
    m_grid = new PupilGrid("GridX", m_variant.look.rowHeight, {}, std::vector<ValueColumn>(count));
    connect(m_grid, &PupilGrid::pupilDoubleClicked, this,
            [this](const Pupil& pupil) { runAction(this, [&] { showstudentpict(pupil); }); });
    m_grid->setNamesClickable(true);
    connect(m_grid, &PupilGrid::pressed, this, [this](const QModelIndex& cell) {
        if (cell.column() == PupilModel::NameSection)
            runAction(this, [&] { showstudentpict(m_grid->pupils().rows()[cell.row()].pupil); });
    });

    m_strip = new ColumnStrip(m_grid, m_unit.isEmpty() ? 3 : 2);
    QLabel* heading = makeHeading("รายชื่อนักเรียน", "Standardlabel4");
    heading->setAlignment(Qt::AlignBottom);
    m_strip->placeLeading(heading);
    if (m_unit.isEmpty()) {
        QLabel* overHours = makeHeading("จำนวนคาบ", "Standardlabel1");
        overHours->setAlignment(Qt::AlignCenter);
        m_strip->place(overHours, 0, FullColumn, AbsentColumn);
    }
    m_columnLock = new ColumnLock(m_grid, m_strip, {.captions = captions});
    if (m_unitBar)
        placeSpareColumnButtons(*m_strip, count);

    // The unit bar, when there is one, holds place 0. The strip and the grid go right after it, so
    // a rebuilt grid lands above the fill panel again, not at the bottom.
    const int place = m_unitBar ? 1 : 0;
    workArea().insertWidget(place, m_strip);
    workArea().insertWidget(place + 1, m_grid, 1);
    m_strip->show();
    m_grid->show();
}

void HoursForm::buildTools()
{
    const auto addCalculation = [this](const QString& name, const QString& text, const QString& icon,
                                       std::function<void()> action) {
        addTools({makeButton(HoverButton::bbutton, name, {text, icon, text}, std::move(action))});
    };
    addCalculation("Command8", "คำนวณชั่วโมงขาดใหม่", "calendar-x", [this] { recalculate(); });
    addCalculation("Command6", "เรียน=เต็ม-ขาด", "person-check", [this] { derive(AttendedColumn); });
    addCalculation("Command7", "ขาด=เต็ม-เรียน", "person-dash", [this] { derive(AbsentColumn); });

    m_saveButton = makeButton(HoverButton::gbutton, "CmdSave", faces::save, [this] { save(); });
    if (m_unitBar) {
        // With no column for a unit's total, all that is left of the sum is that it comes before the save.
        m_sumButton =
            makeButton(HoverButton::bbutton, "CmdSUM", faces::sum, [this] { m_saveButton->setEnabled(true); });
        addTools({m_sumButton, m_saveButton});
    } else {
        addTools({m_saveButton});
    }
    addTools({m_fillPanel->showButton()});
    addTools({makeButton("CmdRevert", faces::revert, [this] { revert(); })});
    addTools({makeButton("Command21", faces::subjectRegister, [this] { editSubject(); })});

    const auto printButton = [this](const QString& name, const ButtonFace& face, const QString& layout) {
        return makeButton(HoverButton::ybutton, name, face, [this, layout] { printHoursList(*this, layout); });
    };
    addToolHeading("พิมพ์");
    addTools({printButton("CmdPrint1", {.icon = "printer", .toolTip = "พิมพ์คะแนนหน่วยการเรียนรู้ตามห้อง"}, "ledra_absent11"),
              printButton("CmdPrint2", {.icon = "person-lines-fill", .toolTip = "พิมพ์คะแนนหน่วยการเรียนรู้ตามครูผู้สอนแบบ1"},
                          "ledra_absent12")});
}

void HoursForm::setUp()
{
    setTitle(messages::formTitle + classAndTerm());
    if (!readSubject())
        return;
    if (m_unitBar)
        m_unitBar->listHours();
    load({});
}

void HoursForm::load(const QString& unit)
{
    const RecordKey key = session().key();
    // Both reads come before m_unit and the grid change, so a failure leaves the two in agreement.
    auto rows = readSummaryRows(connection(), session().cipher, key, unit);
    if (!rows)
        return closeWith(task_messages::registerTableFail);
    const auto limits = readLimits(connection(), key.code, unit);
    if (!limits)
        return closeWith(task_messages::subjectsTableFail);

    // Compared before m_unit takes its new value. Going from the hours to UM03 rebuilds the grid
    // with four columns for three; going from UM03 to UM04 keeps it.
    const bool otherColumns = m_unit.isEmpty() != unit.isEmpty();
    m_unit = unit;
    if (otherColumns)
        buildGrid();
    m_grid->setRows(std::move(*rows));
    showLimits(*limits);
    m_columnLock->reset();
    m_columnLock->focusFirst();
    if (m_unitBar)
        showUnitControls(*limits);
}

void HoursForm::showLimits(const Limits& limits)
{
    std::vector<FillTarget> targets;
    for (int column = 0; const int maximum : limits.maxima) {
        const QString number = QString::number(column + 1);
        // A unit without a full mark has no usable column, even where a sub-part has a maximum of
        // 10.
        const bool usable = maximum > 0 && (m_unit.isEmpty() || limits.unitFullMark > 0);
        m_grid->pupils().setValueColumn(column, {.name = "UM" + number,
                                                 .header = QString::number(maximum),
                                                 .usable = usable,
                                                 .rule = hoursRule(limits.lowest, maximum)});
        // Each of the hours is offered for filling even when its maximum is 0, a sub-part only
        // when usable.
        if (m_unit.isEmpty())
            targets.push_back({kHoursEntries[column], column, maximum});
        else if (usable)
            targets.push_back({"หน่วยย่อย" + number, column, maximum});
        ++column;
    }
    m_fillPanel->renewTargets(m_grid, std::move(targets));
    m_fillPanel->dismiss();
}

void HoursForm::showUnitControls(const Limits& limits)
{
    m_unitBar->setTakesAbsence(limits.lowest == kAbsent);
    m_sumButton->setEnabled(limits.unitFullMark > 0 && limits.unitHasSubParts);
    // The hours can be saved at once. A unit with sub-parts starts with the save off until the sum
    // button turns it on; one without them can be saved directly, and one without a full mark has
    // both buttons off.
    m_saveButton->setEnabled(m_unit.isEmpty() || (limits.unitFullMark > 0 && !limits.unitHasSubParts));
    if (!m_unit.isEmpty())
        m_unitBar->lock();
}

void HoursForm::chooseUnit()
{
    // A refusal puts the bar back on the unit that the grid still shows.
    if (mayDrop(m_grid->pupils().changedRowCount(), messages::confirmRevert))
        load(m_unitBar->chosenUnit());
    else
        m_unitBar->setChosenUnit(m_unit);
}

void HoursForm::derive(HoursColumn target)
{
    m_grid->pupils().editRows([target](PupilRow& row) { deriveHours(row, target); });
    m_grid->goToRow(0);
}

void HoursForm::recalculate()
{
    PupilModel& pupils = m_grid->pupils();
    // The failure message below takes the first row, so there must be one.
    if (pupils.rows().empty())
        return;
    const RecordKey key = session().key();
    const auto tallies = readTallies(connection(), key);
    if (!tallies) {
        // One read covers the whole subject, so the first pupil stands for the rest and the
        // failure count is 1.
        const Pupil& first = pupils.rows().front().pupil;
        tell(messages::totalFail.with(key.code, first.ID, first.NameX, 1));
        return;
    }
    pupils.editRows([&tallies](PupilRow& row) {
        xDisplay("ID." + row.pupil.ID);
        // A pupil without records is not in the tallies; value() then gives a default tally, which
        // replaces the old absent hours and remark.
        applyTally(row, tallies->value(row.pupil.ID));
    });
    hideStatus();
    m_grid->goToRow(0);
}

void HoursForm::save()
{
    const RecordKey key = session().key();
    const SaveTally tally = saveChangedRows(*this, m_grid->pupils(), {summarySaveStep(connection(), key, m_unit)});
    m_grid->goToRow(0);
    tell(task_messages::saveSummary.with(key.code, tally.saved, tally.failed));
    if (!m_unitBar || !tally.committed)
        return;
    // Reading the unit again also sets the buttons anew, so the save of a unit with sub-parts
    // waits for the sum once more.
    if (!m_unit.isEmpty())
        load(m_unit);
    m_unitBar->offer();
}

void HoursForm::revert()
{
    // Goes through setUp(), so a shown unit gives way to the stored hours.
    if (mayDrop(m_grid->pupils().changedRowCount(), messages::confirmRevert))
        setUp();
}

void HoursForm::editSubject()
{
    if (!mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRegister))
        return;
    subject_register::visitRegister(*this, m_variant.registerForm);
    if (!readSubject())
        return;
    // The list is renewed first, as the unit to load is then asked of the bar.
    if (m_unitBar)
        m_unitBar->listUnits(aSubjects);
    load(m_unitBar ? m_unitBar->chosenUnit() : QString());
}

} // namespace quillery::attendance
