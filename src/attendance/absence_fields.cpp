/*
 * Builds the boxes for one absence and converts between them and an Absence value. The date,
 * period, time and count stand on top, then the kind, then the notes, which are created, read and
 * filled from one table. The start time is not worked out here: picking a period emits a signal,
 * and setStartTime() lets the owner put a time in. Only the period count is checked on leaving;
 * whether the absence is complete is for the caller to ask.
 */
#include "attendance/absence_fields.h"

#include "attendance/masked_box.h"
#include "attendance/messages.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/date_box.h"
#include "foundation/controls/date_picker.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/clock.h"
#include "platform/status_popup.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPlainTextEdit>

namespace quillery::attendance {

namespace {

constexpr int kNoteHeight = 56;

// One row per note, joining its box to a member of Absence. m_notes follows the same order, so a
// new row also needs room there.
constexpr struct {
    const char* name;
    const char* captionName;
    const char* caption;
    QString Absence::*text;
} kNotes[] = {{"Titles", "Standardlabel10", "เรื่องที่สอน", &Absence::Titles},
              {"Works", "Standardlabel9", "ภาระงาน", &Absence::Works},
              {"Appointment", "Standardlabel17", "นัดหมาย", &Absence::Appointment},
              {"AbsentCause", "Standardlabel23", "สาเหตุที่ขาด", &Absence::AbsentCause}};

/// A list whose entries stand for the codes from "1" on.
QComboBox* makeCodeList(const QString& name, const QStringList& entries)
{
    auto* list = new Chooser(name);
    // The count is taken before the entry is added, so the first entry gets "1" and the ninth "9".
    for (const QString& entry : entries)
        list->addItem(entry, QString::number(list->count() + 1));
    // The list starts without a choice, and absence() then reads an empty code from it.
    list->setCurrentIndex(-1);
    return list;
}

QStringList periodNumbers()
{
    QStringList numbers;
    for (int period = 1; period <= kPeriodCount; ++period)
        numbers << QString::number(period);
    return numbers;
}

QGridLayout* makeGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(theme::kSpacing);
    grid->setVerticalSpacing(0);
    return grid;
}

} // namespace

AbsenceFields::AbsenceFields(Session& session, int notesPerLine)
    : m_date(new MaskedBox("cDate")), m_period(makeCodeList("aPeriod", periodNumbers())),
      m_time(new MaskedBox("AbsentTime", "00:00")), m_periodCount(new NumberBox("AbsentHours", 2)),
      m_kind(makeCodeList("Time_Type", kAbsenceKinds))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme::kSpacing / 2);
    layout->addLayout(makeWhen(session));
    layout->addLayout(makeKind());
    layout->addLayout(makeNotes(notesPerLine));
    // A fresh form has today's date, the last period and a count of 1. The kind stays empty, so
    // isComplete() is false until one is chosen.
    setAbsence({.cdate = CEToC(now().date()), .Period = QString::number(kPeriodCount), .AbsentHours = 1});
}

QLayout* AbsenceFields::makeWhen(Session& session)
{
    makeDateBox(m_date);
    auto* calendar = new Button("cmddate1", {.icon = "calendar3", .toolTip = "ปฏิทิน"});
    // The session is captured by reference and must outlive this widget.
    onClick(calendar, [this, &session] { m_date->setValue(pickDate(session, window(), m_date->value())); });
    // activated() fires for the user's choice only, so setAbsence() can select a period without
    // emitting periodPicked. Index 0 is period 1.
    connect(m_period, &QComboBox::activated, this, [this](int index) { emit periodPicked(index + 1); });
    new LeaveCheck(m_periodCount, [this] {
        // An empty box counts as 0 and may be left. That is looser than isComplete(), which needs
        // a count above 0.
        const int count = m_periodCount->value().value_or(0);
        const bool likely = count >= 0 && count <= kPeriodCount;
        if (!likely)
            xDisplay(messages::unlikelyPeriods);
        return likely;
    });

    const std::pair<QLabel*, QWidget*> columns[] = {{makeCaption("วัน/เดือน/ปี", "Standardlabel1"), m_date},
                                                    {nullptr, calendar},
                                                    {makeCaption("เริ่มคาบที่", "Standardlabel11"), m_period},
                                                    {makeCaption("เริ่มเวลา", "Standardlabel7"), m_time},
                                                    {makeCaption("จำนวนคาบ", "Standardlabel22"), m_periodCount}};
    QGridLayout* grid = makeGrid();
    // The column advances only with the control, so a caption lands above its own control. The
    // calendar button has neither caption nor stretch and stays narrow, while the date gets 3
    // shares of the spare width against 2 for the others.
    for (int column = 0; const auto& [caption, control] : columns) {
        if (caption) {
            grid->addWidget(caption, 0, column);
            grid->setColumnStretch(column, control == m_date ? 3 : 2);
        }
        grid->addWidget(control, 1, column++);
    }
    return grid;
}

QLayout* AbsenceFields::makeKind()
{
    QLabel* chosen = makeHeading("-", "Time_Type_Lbl");
    // Unlike activated(), this signal also fires when setAbsence() changes the choice, so the
    // heading follows loaded absences. Index -1 is outside the list and gives "-".
    connect(m_kind, &QComboBox::currentIndexChanged, chosen,
            [chosen](int index) { chosen->setText(kAbsenceKinds.value(index, "-")); });

    auto* line = new QHBoxLayout;
    line->setSpacing(theme::kSpacing);
    line->addWidget(makeCaption("ประเภทขาด", "Standardlabel29"));
    line->addWidget(m_kind);
    line->addWidget(chosen, 1);
    return line;
}

// `notesPerLine` is used as a divisor and must be at least 1.
QLayout* AbsenceFields::makeNotes(int notesPerLine)
{
    QGridLayout* grid = makeGrid();
    for (int index = 0; index < std::ssize(kNotes); ++index) {
        auto* box = m_notes[index] = new QPlainTextEdit;
        box->setObjectName(kNotes[index].name);
        // Tab moves on to the next control instead of typing a tab into the note.
        box->setTabChangesFocus(true);
        box->setFixedHeight(kNoteHeight);
        const int line = 2 * (index / notesPerLine);
        grid->addWidget(makeCaption(kNotes[index].caption, kNotes[index].captionName), line, index % notesPerLine);
        grid->addWidget(box, line + 1, index % notesPerLine);
    }
    return grid;
}

// Returns what the boxes hold, complete or not. A list without a choice gives an empty code.
Absence AbsenceFields::absence() const
{
    Absence absence{.cdate = m_date->value(),
                    .ctime = m_time->value(),
                    .Period = m_period->currentData().toString(),
                    .time_type = m_kind->currentData().toString(),
                    .AbsentHours = m_periodCount->value()};
    // The boxes separate lines with a bare line feed, while the Absence gets a carriage return
    // before it: "a\nb" becomes "a\r\nb".
    for (int index = 0; index < std::ssize(kNotes); ++index)
        absence.*kNotes[index].text = xTrim(m_notes[index]->toPlainText().replace('\n', "\r\n"));
    return absence;
}

// findData() gives -1 for a code that is empty or not in the list, which clears the choice. An
// unknown stored code is therefore not shown and comes back empty from absence().
void AbsenceFields::setAbsence(const Absence& absence)
{
    m_date->setValue(absence.cdate);
    m_time->setValue(absence.ctime);
    m_period->setCurrentIndex(m_period->findData(absence.Period));
    m_kind->setCurrentIndex(m_kind->findData(absence.time_type));
    m_periodCount->setValue(absence.AbsentHours);
    // setPlainText() takes a carriage return and line feed as one break, so the line breaks do not
    // double when a note is loaded and read again.
    for (int index = 0; index < std::ssize(kNotes); ++index)
        m_notes[index]->setPlainText(absence.*kNotes[index].text);
}

// Changes the time alone and leaves what the teacher has entered in the other boxes.
void AbsenceFields::setStartTime(const QString& time)
{
    m_time->setValue(time);
}

void AbsenceFields::focusDate()
{
    m_date->setFocus();
}

void AbsenceFields::focusPeriod()
{
    m_period->setFocus();
}

} // namespace quillery::attendance
