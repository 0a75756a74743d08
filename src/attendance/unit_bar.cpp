/*
 * Builds a line with a list of units or hours, a flag and four locked boxes, and a separate set of
 * buttons for columns that a grid lacks. The list works in two modes: hours entries carry no data
 * and are locked, while unit entries carry the name of their mark column. That data decides
 * whether a choice counts as a unit, so the signal goes out only for unit entries.
 */
#include "attendance/unit_bar.h"

#include "attendance/hours.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/parts.h"
#include "foundation/session.h"
#include "foundation/text.h"
#include "task_form/column_strip.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace quillery::attendance {

namespace {

// The box is disabled, so it only displays its one text; without a text it stays empty.
QComboBox* makeLockedBox(const QString& name, const QString& text = {})
{
    auto* box = new Chooser(name);
    if (!text.isEmpty())
        box->addItem(text);
    box->setEnabled(false);
    return box;
}

QWidget* sideBySide(const QWidgetList& controls)
{
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    for (QWidget* control : controls) {
        // Ignored size hints and equal stretch give each control the same width, however long its
        // caption is.
        control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(control, 1);
    }
    return line;
}

} // namespace

UnitBar::UnitBar(const RecordKey& key) : m_units(new Chooser("aUnit")), m_absenceFlag(new QCheckBox("ใช้ตัดสิน\"ร\""))
{
    m_units->setMinimumWidth(140);
    // activated comes only from the user's own choice, so filling the list or calling
    // setChosenUnit() does not emit unitChosen.
    connect(m_units, &QComboBox::activated, this, [this] {
        if (!chosenUnit().isEmpty())
            emit unitChosen();
    });
    m_absenceFlag->setObjectName("USXX");
    m_absenceFlag->setToolTip("คำนวณผลการเรียนใหม่เมื่อจัดเก็บ");
    // The user cannot tick this; it shows what setTakesAbsence() was last given.
    m_absenceFlag->setEnabled(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, theme::kSpacing / 2);
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(makeCaption("หน่วยการเรียนรู้", "Standardlabel11"));
    layout->addWidget(m_units);
    layout->addWidget(m_absenceFlag);
    layout->addStretch();
    for (QComboBox* box : {makeLockedBox("aSubj", key.code), makeLockedBox("aTeach", key.teacher),
                           makeLockedBox("aTerm"), makeLockedBox("aYearth")})
        layout->addWidget(box);
}

void UnitBar::listHours()
{
    m_units->clear();
    m_units->addItems(kHoursEntries);
    // A combo box selects the first entry added to an empty list, so the choice has to be cleared
    // afterwards.
    m_units->setCurrentIndex(-1);
    lock();
}

void UnitBar::listUnits(const Row& subject)
{
    // Clearing the list loses the choice, so it is kept here and restored below if that unit is
    // still listed.
    const QString chosen = chosenUnit();
    m_units->clear();
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        // A missing full mark compares as not greater than 0, so it leaves the unit out just as a
        // zero does. The entry shows the number in two digits, such as 03, and holds the column
        // name as its data.
        if (subject.integer(unitColumn(unit)) > 0)
            m_units->addItem("หน่วยที่ " + ZStr(unit, 2), unitColumn(unit));
    }
    setChosenUnit(chosen);
    m_units->setEnabled(m_units->count() > 0);
}

QString UnitBar::chosenUnit() const
{
    // With nothing chosen, or with an hours entry, the data is invalid and becomes the empty text.
    return m_units->currentData().toString();
}

void UnitBar::setChosenUnit(const QString& unit)
{
    // findData() returns -1 for a unit that is not listed, which also clears the choice.
    m_units->setCurrentIndex(unit.isEmpty() ? -1 : m_units->findData(unit));
}

void UnitBar::setTakesAbsence(bool takes)
{
    m_absenceFlag->setChecked(takes);
}

void UnitBar::lock()
{
    // Only input is blocked; the entries and the current choice stay.
    m_units->setEnabled(false);
}

void UnitBar::offer()
{
    m_units->setEnabled(true);
    m_units->setFocus();
}

void placeSpareColumnButtons(ColumnStrip& strip, int columnCount)
{
    QWidgetList captions;
    QWidgetList buttons;
    const auto addButton = [&buttons](const QString& name, const QString& toolTip) {
        auto* button = new Button(name, {.toolTip = toolTip});
        button->setIcon(theme::icon("slash-circle", theme::kInkDisabled));
        theme::setBackColour(button, theme::kCard);
        buttons << button;
    };
    // With a columnCount of 3 the first spare sub-part is 4, giving lblSub4 and OCol4. When no
    // sub-part is left over, the total's caption and button are still added below.
    for (int subPart = columnCount + 1; subPart <= kSubPartCount; ++subPart) {
        const QString number = QString::number(subPart);
        QLabel* caption = makeLabel("lblSub" + number, "ย่อย" + number, theme::Text::Small, theme::kInkDisabled);
        caption->setAlignment(Qt::AlignCenter);
        captions << caption;
        addButton("OCol" + number, "กรอกรายการ " + number);
    }
    captions << new Button("lblSumX", {.caption = "รวม", .toolTip = "ขอกรอกช่องรวม"});
    addButton("OColS", "กรอกรวม");

    // Captions and buttons are added in the same order and number, so with equal widths each
    // caption stands above its button on the strip's last two lines.
    strip.place(sideBySide(captions), strip.lineCount() - 2, columnCount, columnCount);
    strip.place(sideBySide(buttons), strip.lineCount() - 1, columnCount, columnCount);
}

} // namespace quillery::attendance
