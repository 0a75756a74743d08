/*
 * Lets a teacher store one absence for several ticked pupils at once, and correct or delete the
 * records of a single pupil. The fields give the date, period and notes, and the pupil list gives
 * the ticks. A click on a pupil loads that pupil's records, and choosing a record copies it back
 * into the fields. The store functions do the database work, while the handlers here check the
 * input, tell the failures and refresh the lists. The handlers share m_chosenId and m_listedRoom,
 * which have to match what the lists show.
 */
#include "attendance/absence_form.h"

#include "attendance/absence_fields.h"
#include "attendance/absence_import.h"
#include "attendance/absence_store.h"
#include "attendance/hours_form.h"
#include "attendance/messages.h"
#include "attendance/period_panel.h"
#include "attendance/record_grid.h"
#include "attendance/roll_up.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "foundation/variants.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "task_form/grid_palette.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace quillery::attendance {

namespace {

const QString kImportCaption = "บันทึกเวลาเรียนจากแฟ้มข้อมูล";

/// A grid under a line of controls, of which `stretched` takes the spare width.
QWidget* underBar(const QWidgetList& controls, const QWidget* stretched, QWidget* grid)
{
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins({});
    layout->setSpacing(theme::kSpacing / 2);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    bar->setSpacing(theme::kSpacing);
    for (QWidget* control : controls)
        bar->addWidget(control, control == stretched ? 1 : 0);
    layout->addWidget(grid, 1);
    return list;
}

const Message& messageOf(AbsenceSave::Step step)
{
    using enum AbsenceSave::Step;
    // Steps other than LookUp and Insert fall through to the overwrite message, so a new step
    // needs its own branch here.
    return step == LookUp ? messages::lookUpFail : step == Insert ? messages::insertFail : messages::overwriteFail;
}

} // namespace

const AbsenceVariant& absenceVariant(const QString& name)
{
    // Static, because the form keeps a reference to its variant instead of a copy, and the entry
    // has to outlive the form.
    static const AbsenceVariant variants[] = {
        {.name = "ledra3_absent", .look = {kCurrentLook.size, theme::kBrand, 26}, .summaryForm = "ledra3_absentsum"},
        {.name = "ledra2_absent", .look = {{900, 765}, theme::kBrand, 19}, .narrow = true, .showsLogo = true},
    };
    return variantNamed(variants, name);
}

AbsenceForm::AbsenceForm(const AbsenceVariant& variant, Session& session, QWidget* parent)
    : TaskForm(variant.name, variant.look, session, parent), m_variant(variant)
{
    // The work area comes first, because the connections below need m_fields, which
    // buildWorkArea() creates.
    buildWorkArea();
    buildTools();

    m_periodPanel = new PeriodPanel(session.ProgPath, this);
    connect(m_periodPanel, &PeriodPanel::closed, m_fields, &AbsenceFields::focusPeriod);
    connect(m_fields, &AbsenceFields::periodPicked, this, [this](int period) {
        // When the panel has no start for the period, the time box keeps what it holds.
        if (const auto start = m_periodPanel->startOf(period))
            m_fields->setStartTime(*start);
    });
}

void AbsenceForm::buildWorkArea()
{
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(theme::kMargin);
    layout->setVerticalSpacing(theme::kSpacing);
    workArea().addLayout(layout);

    m_fields = new AbsenceFields(session(), m_variant.narrow ? 4 : 2);
    layout->addWidget(m_fields, 0, 0);
    // The factor 2 serves both layouts. In the narrow one, row 1 holds the pupils and row 2 the
    // records with factor 1, so spare height is shared two to one. In the wide one, row 1 is the
    // only stretched row: the records take the spare height, and the pupils span both rows beside
    // them.
    layout->setRowStretch(1, 2);
    if (m_variant.narrow) {
        layout->addWidget(makePupilList(), 1, 0);
        layout->addWidget(makeRecordList(), 2, 0);
        layout->setRowStretch(2, 1);
    } else {
        layout->addWidget(makePupilList(), 0, 1, 2, 1);
        layout->addWidget(makeRecordList(), 1, 0);
        layout->setColumnStretch(0, 9);
        layout->setColumnStretch(1, 10);
    }
}

QWidget* AbsenceForm::makePupilList()
{
    m_room = new NumberBox("aRoom", 2);
    // Set ahead of the connection below, so that the first value cannot start readPupils() while
    // m_pupils is still null.
    m_room->setValue(0);
    // The list follows each key, before the number is finished and checked.
    connect(m_room, &NumberBox::valueChanged, this, [this] { guarded([this] { readPupils(); }); });
    // An empty box counts as room 0, which stands for all rooms, so only a negative number is
    // refused.
    new LeaveCheck(m_room, [this] {
        if (room() < 0)
            xDisplay(messages::unlikelyRoom);
        return room() >= 0;
    });

    m_pupils = new PupilGrid("GridX", m_variant.look.rowHeight, {}, {{"AbsentHours", "ขาด"}});
    // The call to front() relies on readTickList() giving each row exactly one cell, the absent
    // hours. A ticked row is coloured as changed whatever that cell holds.
    m_pupils->pupils().setRowColours([](const PupilRow& row) {
        return row.CHKIT || row.values.front().mark() > 0 ? grid_palette::kChanged : grid_palette::kUnchanged;
    });
    connect(m_pupils, &PupilGrid::pressed, this,
            [this](const QModelIndex& cell) { runAction(this, [&] { clickPupil(cell); }); });

    QLabel* heading = makeHeading("เลือกรายชื่อนักเรียนบันทึกเวลา", "Standardlabel4");
    Button* read = makeButton(HoverButton::bbutton, "BtnReadStudent", {"อ่านรายชื่อ", "people", "อ่านตารางการขาดเรียน"},
                              [this] { readPupils(); });
    return underBar({heading, makeCaption("จากห้อง", "Standardlabel30"), m_room, read}, heading, m_pupils);
}

QWidget* AbsenceForm::makeRecordList()
{
    m_chosenPupilButton = makeButton("ReadOneStud", {m_chosenId}, [this] { loadChosenPupil(); });
    m_chosenName = makeHeading("-", "NameOneStud");
    // With the width ignored, a long name cannot widen the form. The label gets just the width its
    // stretch leaves it.
    m_chosenName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_chosenTotal = makeLabel("PeriodOneStud", "-");
    m_updateButton =
        makeButton(HoverButton::gbutton, "CmdQUpDate", {.icon = "pencil-square", .toolTip = "ปรับปรุงระเบียนคาบเรียนปัจจุบัน"},
                   [this] { updateRecord(); });
    m_deleteButton = makeButton(HoverButton::rbutton, "CmdCut", {.icon = "trash", .toolTip = "ตัดคาบขาดทิ้ง"},
                                [this] { deleteRecord(); });

    m_records = new RecordGrid(m_variant.look.rowHeight);
    connect(m_records, &RecordGrid::recordChosen, this, [this] { runAction(this, [this] { loadChosenRecord(); }); });

    QWidget* list = underBar({m_chosenPupilButton, m_chosenName, m_chosenTotal, m_updateButton, m_deleteButton},
                             m_chosenName, m_records);
    // There is nothing to update until loadChosenRecord() has read a record. Qt keeps an
    // explicitly hidden widget hidden when its parent is shown.
    m_updateButton->hide();
    return list;
}

void AbsenceForm::buildTools()
{
    addTools({makeButton(HoverButton::gbutton, "Command6", faces::save, [this] { save(); })});
    // The panel does not exist yet at this point. The lambda looks up m_periodPanel at the press,
    // by which time the constructor has set it.
    addTools({makeButton("Command2", {"กำหนดเวลา", "alarm", "กำหนดเวลา"}, [this] { m_periodPanel->open(); })});
    addTools(
        {makeButton("Command3", {"นำเข้าจากแฟ้ม", "file-earmark-arrow-down", kImportCaption}, [this] { importFile(); })});
    if (!m_variant.summaryForm.isEmpty())
        addTools(
            {makeButton(HoverButton::bbutton, "TimeSumCmd", {"เวลารวม", "clock-history"}, [this] { showSummary(); })});
    if (m_variant.showsLogo) {
        addToolHeading({});
        addLogo("calendar-check");
    }
}

void AbsenceForm::setUp()
{
    setTitle(messages::formTitle + classAndTerm());
    // Absences can be entered without the times of the periods.
    guarded([this] { m_periodPanel->read(); });
    m_fields->focusDate();
}

QString AbsenceForm::pupilLine(const Pupil& pupil, const Row& card) const
{
    return TaskForm::pupilLine(pupil, card).trimmed();
}

void AbsenceForm::showSummary()
{
    // Reached only from the tool that buildTools() adds when summaryForm is not empty. This form
    // is rejected once run() has returned, whatever came of the summary.
    HoursForm(hoursVariant(m_variant.summaryForm), session(), this).run();
    reject();
}

int AbsenceForm::room() const
{
    return m_room->value().value_or(0);
}

void AbsenceForm::readPupils()
{
    // The query itself uses neither date nor period, but no list is offered for ticking until both
    // are there. On this way out the old rows and m_listedRoom stay as they were.
    if (!m_fields->absence().hasDateAndPeriod()) {
        tell(messages::noDateOrPeriod);
        return;
    }
    auto rows = readTickList(connection(), session().cipher, session().key(), room());
    if (!rows)
        return closeWith(task_messages::registerTableFail);
    // Noted only after a successful read, because save() sums the totals for this room. If room 3
    // is listed and the box then says 4 while the date is missing, the read is refused and a save
    // still covers room 3.
    m_listedRoom = room();
    m_pupils->setRows(std::move(*rows));
    m_pupils->pupils().setTickable(true);
}

void AbsenceForm::clickPupil(const QModelIndex& cell)
{
    // Clicks to the right of the name choose nobody.
    if (cell.column() > PupilModel::NameSection)
        return;
    // A copy, so that it stays valid for the picture below even if the rows are replaced in the
    // meantime.
    const Pupil pupil = m_pupils->pupils().rows().at(cell.row()).pupil;
    m_pupils->goToRow(cell.row());
    m_chosenId = pupil.ID;
    m_chosenPupilButton->setText(m_chosenId);
    loadChosenPupil();
    // A click in the tick column loads the records too, but brings up no picture.
    if (cell.column() != PupilModel::TickSection)
        showstudentpict(pupil);
}

void AbsenceForm::loadChosenPupil()
{
    // Without date and period this does nothing and says nothing, unlike readPupils(), which tells
    // the teacher.
    if (m_fields->absence().hasDateAndPeriod() && !m_chosenId.isEmpty())
        loadRecords();
}

void AbsenceForm::loadRecords()
{
    const RecordKey key = session().key();
    const auto pupil = readPupilTotal(connection(), session().cipher, key, m_chosenId);
    m_chosenName->setText(!pupil ? "อ่านข้อมูลผิดพลาด..." : pupil->name.isEmpty() ? "-" : pupil->name);
    // A question mark means the read failed and a dash that no total is stored; a stored total of
    // 3 shows as 3 before the unit.
    m_chosenTotal->setText((!pupil ? "?" : pupil->periods ? QString::number(*pupil->periods) : "-") + " คาบ");

    // A failed read of the total passes its error on, so the second query is skipped and the
    // teacher gets a single message for both.
    auto records = pupil ? readAbsences(connection(), key, m_chosenId) : pupil.error();
    if (!records) {
        tell(task_messages::registerTableFail);
        return;
    }
    m_records->setRecords(std::move(*records));
    // The new listing has no chosen record yet, so the traces of the last choice go: the update
    // button and the number in the tool tip.
    m_updateButton->hide();
    m_deleteButton->setToolTip({});
}

void AbsenceForm::loadChosenRecord()
{
    // Throws when no record is chosen, so this may run only in answer to recordChosen.
    const AbsenceRecord record = m_records->chosenRecord().value();
    m_deleteButton->setToolTip(QString::number(record.nCounter));
    // The fields are filled from a fresh read instead of the grid's copy. A record that has gone
    // since the listing comes back as an error, and the update button then stays hidden.
    const auto absence = readAbsence(connection(), session().key(), record);
    m_updateButton->setVisible(static_cast<bool>(absence));
    if (absence)
        m_fields->setAbsence(*absence);
    else
        tell(task_messages::registerTableFail);
}

std::optional<Absence> AbsenceForm::completeAbsence()
{
    if (Absence absence = m_fields->absence(); absence.isComplete())
        return absence;
    tell(messages::incompleteAbsence);
    return std::nullopt;
}

void AbsenceForm::save()
{
    const auto absence = completeAbsence();
    if (!absence)
        return;
    // With nobody ticked the list stays empty. saveAbsence() then writes nothing but reports the
    // save as committed, so the pupils are read again and the summary gives zero written.
    QStringList ticked;
    for (const PupilRow& row : m_pupils->pupils().rows()) {
        if (row.CHKIT)
            ticked << row.pupil.ID;
    }

    const RecordKey key = session().key();
    // Only one branch names RollUpScope, which is enough for the other to convert to it. A listed
    // room of zero or below means all rooms were read, so all pupils are summed.
    const RollUpScope scope = m_listedRoom > 0 ? RollUpScope(OneRoom{m_listedRoom}) : AllPupils();
    const AbsenceSave save = saveAbsence(connection(), key, *absence, ticked, scope);
    writeTraces(save);
    for (int count = 0; const auto& [id, step] : save.failures)
        tellFailure(messageOf(step), id, ++count);

    // If the sums could not be read at all, the message names the pupil in the first row.
    if (save.written > 0)
        tellFailures(save.totals, 0, save.failed);
    // When nothing was committed the database is unchanged, so the list and its ticks are left for
    // another try.
    if (save.committed)
        readPupils();
    tell(messages::saveSummary.with(key.code, save.written, save.failed, save.totals.written, save.totals.failed));
}

void AbsenceForm::updateRecord()
{
    const auto absence = completeAbsence();
    if (!absence)
        return;
    const RecordKey key = session().key();
    const QString id = m_records->chosenRecord().value().ID;
    const auto fail = [&](const Message& failure) { tell(failure.with(key.code, id, m_chosenName->text(), 1)); };

    // The same path as save(), with one ID and one pupil's sum. The record is therefore looked up
    // by the date and period now in the fields.
    const AbsenceSave save = saveAbsence(connection(), key, *absence, {id}, OnePupil{id});
    // With a single ID, no failed step means that the transaction did not begin or commit, and the
    // overwrite message stands in for that.
    if (save.written == 0)
        return fail(save.failures.empty() ? messages::overwriteFail : messageOf(save.failures.front().step));
    // The absence itself is stored by now, so a missing total is told without stopping the refresh
    // below.
    if (save.totals.written == 0)
        fail(messages::totalFail);
    readPupils();
    tell(messages::updated.with(key.code));
}

void AbsenceForm::deleteRecord()
{
    const auto record = m_records->chosenRecord();
    // Dereferences the record, so it may be called only once the record is known to exist. The
    // condition below tests that first and asks second.
    const auto about = [&record](const Message& message, const QString& statement = {}) {
        return message.with(record->ID, record->Code, record->absence.cdate, record->absence.Period, statement);
    };
    if (!record || !ask(about(messages::confirmDeletion)))
        return;

    const RecordKey key = session().key();
    // Two kinds of trouble can follow a successful deletion: the sums could not be read, or single
    // totals could not be written. Neither undoes it, so the success message comes in both cases.
    if (const Result<RollUp> deleted = deleteAbsence(connection(), key, *record)) {
        if (!deleted->summed)
            tell(messages::totalFail.with(key.code, record->ID, m_chosenName->text(), 1));
        for (const RollUp::Failure& failure : deleted->failures)
            tell(about(messages::totalAfterDeletionFail, failure.error.statement));
        tell(about(messages::deleted));
    } else {
        tell(about(messages::deletionFail, deleted.error().statement));
    }

    readPupils();
    m_chosenId = record->ID;
    m_chosenPupilButton->setText(m_chosenId);
    // readPupils() closes the form when its query fails, and the records must not be loaded after
    // that.
    if (!isClosed())
        loadRecords();
}

void AbsenceForm::importFile()
{
    const auto path = findFile(session().ProgPath, {kAbsenceFile});
    if (!path) {
        tell(messages::noAbsenceFile.with(pathIn(session().ProgPath, {kAbsenceFile})));
        return;
    }
    const auto lines = readLines(*path);
    if (!lines)
        throw Fault(lines.error());

    const RecordKey key = session().key();
    const std::vector<AbsenceRecord> records = absencesInLines(*lines, key);
    const AbsenceImport outcome = importAbsences(connection(), key, records, [&records](int count) {
        xDisplay(kImportCaption + ' ' + QString::number(count) + " / " + QString::number(records.size()));
    });
    hideStatus();

    // In this case nothing was inserted and no ID was refused, so the steps below pass over and
    // the summary counts all records as failed.
    if (outcome.searchError)
        tell(messages::searchFail.with(outcome.searchError->statement));
    for (int count = 0; const QString& id : outcome.refusedIds)
        tell(messages::importInsertFail.with(key.code, id, key.teacher, ++count));
    // A failed commit leaves inserted at zero, so totals that were not kept are not reported.
    if (outcome.inserted > 0)
        tellFailures(outcome.totals, m_pupils->currentIndex().row(), outcome.failed);
    readPupils();
    tell(messages::importSummary.with(key.code, outcome.inserted, outcome.failed));
}

void AbsenceForm::writeTraces(const AbsenceSave& save) const
{
    // Only for whoever looks into a failure: a trace that cannot be written stops nothing.
    for (const auto& [file, text] :
         {std::pair{"SaveTime1.Txt", save.lastOverwrite}, {"SaveTime2.Txt", save.lastInsert}}) {
        // An empty text means that no such statement ran, and the file from an earlier save is
        // left alone. If all ticked pupils were new, only SaveTime2.Txt is written, with the
        // insert of the last one.
        if (!text.isEmpty())
            std::ignore = writeText(pathIn(session().ProgPath, {file}), text);
    }
}

void AbsenceForm::tellFailures(const RollUp& totals, int row, int failures)
{
    if (!totals.summed)
        tellFailure(messages::totalFail, m_pupils->pupils().index(row, PupilModel::IdSection).data().toString(),
                    failures);
    for (int count = 0; const RollUp::Failure& failure : totals.failures)
        tellFailure(messages::totalFail, failure.id, ++count);
}

void AbsenceForm::tellFailure(const Message& failure, const QString& id, int count)
{
    const PupilModel& pupils = m_pupils->pupils();
    // An imported ID need not be in the listed room. The message then carries the ID with an empty
    // name.
    const auto row = pupils.rowOf(id);
    tell(failure.with(session().key().code, id, row ? pupils.rows()[*row].pupil.NameX : QString(), count));
}

} // namespace quillery::attendance
