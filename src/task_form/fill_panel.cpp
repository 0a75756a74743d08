/*
 * Writes one value into one grid column for all ticked pupils. `open` first lets listeners of
 * `opening` set the targets, then has the subclass reset its value and switches ticking in the
 * grid. The room buttons and the all and none buttons set `CHKIT` in the rows, and a subclass's
 * `store` can call `fill` to write to the ticked ones. The ticks live in the grid's rows, not in
 * the panel. A grid must have been set by the time `opening` returns, because `open` uses it right
 * afterwards.
 */
#include "task_form/fill_panel.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace quillery {

namespace {
constexpr int kRoomsPerLine = 20;
constexpr int kRoomButtonHeight = 28;
} // namespace

QStringList roomButtonNames(int count)
{
    // Runs of button numbers in room order, first and last included. They hold 15, 5, 1, 2 and 17
    // names, 40 in all: room 1 is `Command5`, room 16 `Command22`, room 21 `Command4` and room 40
    // `Command43`. Reordering the runs would give rooms other names.
    constexpr std::pair<int, int> kRuns[] = {{5, 19}, {22, 26}, {4, 4}, {20, 21}, {27, 43}};
    QStringList names;
    for (const auto& [first, last] : kRuns) {
        for (int number = first; number <= last; ++number)
            names << "Command" + QString::number(number);
    }
    return names.first(count);
}

FillPanel::FillPanel(const FillTexts& texts, const QStringList& roomNames, QWidget* valueBox)
    : m_showButton(new Button("CopyShow", {texts.show, "paint-bucket", texts.show})),
      m_targetChooser(new Chooser("sUnit")), m_valueCaption(makeCaption(texts.valueCaption, "lblMark")),
      m_replaceBox(new QCheckBox(texts.replace))
{
    setObjectName("CopyContainer");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, theme::kSpacing, 0, 0);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(makeRoomButtons(texts, roomNames));
    layout->addLayout(makeValueRow(texts, valueBox));
    hide();

    // Its neighbours stay where they are while it is hidden.
    QSizePolicy policy = m_showButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_showButton->setSizePolicy(policy);
    onClick(m_showButton, [this] { open(); });
    // `activated` comes only from a choice by the user. Code that sets the index itself must call
    // `showTarget`, as `setTargets` and `renewTargets` do, and `targetChosen` is not called then.
    connect(m_targetChooser, &QComboBox::activated, this, [this] {
        showTarget();
        targetChosen();
    });
}

QLayout* FillPanel::makeRoomButtons(const FillTexts& texts, const QStringList& names)
{
    auto* layout = new QGridLayout;
    layout->setSpacing(2);
    layout->addWidget(makeHeading(texts.roomsCaption + ' ', "Standardlabel7"), 0, 0);
    for (int index = 0; index < names.size(); ++index) {
        auto* button = new Button(names[index], {.caption = QString::number(index + 1), .toolTip = "เลือกห้อง"});
        button->setAccessibleName(button->toolTip() + ' ' + button->text());
        // The button's own width hint is ignored, so the equal column stretch alone shares out the
        // width.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(kRoomButtonHeight);
        onClick(button, [this, index] { tickRoom(index + 1); });
        layout->addWidget(button, index / kRoomsPerLine, 1 + index % kRoomsPerLine);
        layout->setColumnStretch(1 + index % kRoomsPerLine, 1);
    }
    return layout;
}

QLayout* FillPanel::makeValueRow(const FillTexts& texts, QWidget* valueBox)
{
    auto* all = new Button("Command1", {.icon = "check-all", .toolTip = texts.tickAll});
    auto* none = new Button("Command2", {.icon = "dash-square", .toolTip = texts.tickNone});
    auto* store = new HoverButton(HoverButton::gbutton, "Command3", {.icon = "check-lg", .toolTip = texts.store});
    auto* close = new HoverButton(HoverButton::rbutton, "CmdRevert", {.icon = "x-lg", .toolTip = texts.close});
    onClick(all, [this] { tickAll(true); });
    onClick(none, [this] { tickAll(false); });
    // The local button `store` hides the method of that name, hence `this->`.
    onClick(store, [this] { this->store(); });
    onClick(close, [this] { cancel(); });

    m_targetChooser->setMinimumWidth(130);
    m_replaceBox->setObjectName("Re_Place");
    m_replaceBox->setToolTip("บันทึกคะแนนทับที่มีคะแนนแล้ว");
    m_replaceBox->setChecked(true);

    auto* layout = new QHBoxLayout;
    layout->setSpacing(theme::kSpacing - 2);
    layout->addWidget(all);
    layout->addWidget(none);
    layout->addStretch();
    for (QWidget* control :
         std::initializer_list<QWidget*>{makeCaption(texts.targetCaption, "Standardlabel1"), m_targetChooser,
                                         m_valueCaption, valueBox, m_replaceBox, store, close})
        layout->addWidget(control);
    return layout;
}

void FillPanel::setTargets(PupilGrid* grid, std::vector<FillTarget> targets)
{
    m_grid = grid;
    // Pointers that `target` returned earlier are no longer valid after this.
    m_targets = std::move(targets);
    m_targetChooser->clear();
    for (const FillTarget& target : m_targets)
        m_targetChooser->addItem(target.entry);
    // A combo box selects the first item added to an empty list, so the choice has to be taken
    // back.
    m_targetChooser->setCurrentIndex(-1);
    showTarget();
}

void FillPanel::renewTargets(PupilGrid* grid, std::vector<FillTarget> targets)
{
    // Read before `setTargets` empties the chooser.
    const QString chosen = m_targetChooser->currentText();
    setTargets(grid, std::move(targets));
    // `findText` gives -1 when the entry is gone, which leaves no column chosen.
    m_targetChooser->setCurrentIndex(m_targetChooser->findText(chosen));
    showTarget();
}

void FillPanel::dismiss()
{
    // The button is shown before it gets the focus, and the focus leaves the panel before the
    // panel hides. Otherwise Qt would pick the next focus widget itself.
    m_showButton->show();
    if (isAncestorOf(window()->focusWidget()))
        m_showButton->setFocus();
    hide();
    if (m_grid)
        m_grid->pupils().setTickable(false);
    emit dismissed();
}

const FillTarget* FillPanel::target() const
{
    const int index = m_targetChooser->currentIndex();
    return index < 0 ? nullptr : &m_targets.at(index);
}

void FillPanel::fill(const Cell& value, const std::function<bool(const Cell&)>& isVacant)
{
    const FillTarget* chosen = target();
    if (!chosen)
        return;
    // With "replace" on, each ticked row is written. With it off, `isVacant` judges the value that
    // a save would write, not the cell as shown.
    m_grid->pupils().editRows([&](PupilRow& row) {
        // A cell that an import left empty is no gap while the file still holds a value for it.
        if (row.CHKIT && (m_replaceBox->isChecked() || isVacant(row.valueToSave(chosen->column))))
            row.values.at(chosen->column) = value;
    });
    m_grid->goToRow(0);
}

void FillPanel::open()
{
    emit opening();
    resetValue();
    m_grid->pupils().setTickable(m_ticksInGrid);
    show();
    // Focus moves to the chooser before the show button, which may hold it, is hidden.
    m_targetChooser->setFocus();
    m_showButton->hide();
}

void FillPanel::cancel()
{
    dismiss();
    // Unlike `dismiss` alone, closing by the button also takes the highlight off all value
    // columns.
    for (int column = 0; column < m_grid->pupils().valueColumnCount(); ++column)
        m_grid->pupils().setHighlighted(column, false);
}

void FillPanel::tickRoom(int room)
{
    const auto inRoom = [room](const PupilRow& row) { return row.pupil.Room == room; };
    // Only adds ticks: choosing room 2 after room 1 leaves both ticked.
    m_grid->pupils().editRows([&](PupilRow& row) { row.CHKIT = row.CHKIT || inRoom(row); });

    const std::vector<PupilRow>& rows = m_grid->pupils().rows();
    // For a room without pupils the grid stays where it is.
    if (const auto first = std::ranges::find_if(rows, inRoom); first != rows.end()) {
        m_grid->goToRow(static_cast<int>(first - rows.begin()));
        m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::PositionAtTop);
    }
}

void FillPanel::showTarget()
{
    m_valueCaption->setToolTip(targetTip());
}

void FillPanel::tickAll(bool ticked)
{
    m_grid->pupils().editRows([ticked](PupilRow& row) { row.CHKIT = ticked; });
    m_grid->goToRow(0);
}

} // namespace quillery
