/*
 * Lets the user tick rows of a grid laid over a page and hands the cells of the ticked rows to a
 * callback. `open` stores the task, fills the grid from it and shows the list; from then on the
 * grid's items hold the state, and the task's entries are not read again. OK goes through
 * `confirm`, which collects the cells and calls `take`, while Cancel goes straight to `finish`, so
 * ticks and edits are dropped. Both ways end in `finish`, which settles the focus and hides the
 * list.
 */
#include "subject_register/tick_list.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace quillery::subject_register {

namespace {

constexpr int kTickColumn = 0;
constexpr int kTickWidth = 52;
constexpr int kRowHeight = 28;
constexpr int kSideButtonWidth = 64;

/// Sets the tick in the middle of its cell.
class TickPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the item panel first, so that the selection shows behind the box. The base class is
    // not called, so nothing else of the item is painted.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStyle* style = option.widget->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        QStyleOptionButton box;
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {15, 15}, option.rect);
        box.state = QStyle::State_Enabled;
        box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }
};

/// A click anywhere in the first cell of a row turns its tick, and so does the space bar.
class TickGrid : public QTableWidget {
public:
    TickGrid()
    {
        setItemDelegateForColumn(kTickColumn, new TickPainter(this));
        connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
            if (column == kTickColumn)
                turn(row);
        });
    }

protected:
    // Space turns the tick of the current row whichever column is current. Without a current row,
    // as in an empty grid, the key goes to the base class.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && currentRow() >= 0)
            turn(currentRow());
        else
            QTableWidget::keyPressEvent(event);
    }

private:
    // The row must already have its tick item, which `showEntry` creates.
    void turn(int row)
    {
        QTableWidgetItem* tick = item(row, kTickColumn);
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

TickList::TickList(const QString& name, QList<Column> columns, QWidget* page, Buttons buttons)
    : QWidget(page), m_columns(std::move(columns)), m_title(makeHeading("-", "LblTask")), m_grid(new TickGrid)
{
    setObjectName(name);
    // A child that is hidden explicitly stays hidden when its page is shown, so the list waits for
    // `open`.
    hide();
    buildGrid();

    if (buttons == Buttons::Beside) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing);
        layout->setSpacing(theme::kSpacing);
        layout->addWidget(m_grid, 1);
        // The title is not added here, because `makeButtons` puts it among the buttons in this
        // arrangement.
        layout->addLayout(makeButtons(buttons));
        return;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(m_title);
    layout->addWidget(m_grid);
    layout->addLayout(makeButtons(buttons));
}

void TickList::buildGrid()
{
    m_grid->setObjectName("GridX");
    // The count comes first, since widths and resize modes can only be set on sections that exist.
    // One more than `m_columns`, for the ticks.
    m_grid->setColumnCount(static_cast<int>(m_columns.size()) + 1);
    m_grid->setColumnWidth(kTickColumn, kTickWidth);
    QStringList headers{"เลือก"};
    for (const Column& column : m_columns) {
        // Taken before the header is appended, so it is the grid column of this header: 1 for the
        // first of `m_columns`, as the tick header is already at 0.
        const int section = static_cast<int>(headers.size());
        headers << column.header;
        if (column.width > 0)
            m_grid->setColumnWidth(section, column.width);
        else
            m_grid->horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
    }
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
}

QLayout* TickList::makeButtons(Buttons place)
{
    auto* all = new Button("Command3", {.caption = "/", .toolTip = "เลือกทั้งหมด"});
    auto* none = new Button("Command4", {.caption = "X", .toolTip = "ไม่เลือกทั้งหมด"});
    auto* ok = new HoverButton(HoverButton::gbutton, "Command1", {.caption = "ตกลง"});
    auto* cancel = new HoverButton(HoverButton::rbutton, "Command2", {.caption = "ยกเลิก"});
    onClick(all, [this] { tickAll(Qt::Checked); });
    onClick(none, [this] { tickAll(Qt::Unchecked); });
    onClick(ok, [this] { confirm(); });
    // The box is looked up at the click, not when the button is made, because each `open` brings
    // another task.
    onClick(cancel, [this] { finish(m_task.box); });

    // The two tick buttons and the gap between them share the width of one side button: with a
    // spacing of 8, each is (64 - 8) / 2 = 28 wide, and 28 + 8 + 28 = 64.
    if (place == Buttons::Beside) {
        // Two short lines beside the grid, the title first.
        for (QWidget* button : {all, none})
            button->setFixedWidth((kSideButtonWidth - theme::kSpacing) / 2);
        for (QWidget* button : {ok, cancel})
            button->setFixedWidth(kSideButtonWidth);
        auto* ticks = new QHBoxLayout;
        ticks->setSpacing(theme::kSpacing);
        ticks->addWidget(all);
        ticks->addWidget(none);

        auto* side = new QGridLayout;
        side->setSpacing(theme::kSpacing);
        side->addWidget(m_title, 0, 0);
        side->addLayout(ticks, 0, 1);
        side->addWidget(ok, 1, 0);
        side->addWidget(cancel, 1, 1);
        side->setColumnMinimumWidth(0, kSideButtonWidth);
        // The empty third row takes the spare height, which keeps the two lines of controls at the
        // top.
        side->setRowStretch(2, 1);
        return side;
    }
    all->setFixedWidth(40);
    none->setFixedWidth(40);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

void TickList::open(Task task, const QRect& place)
{
    // Stored before anything is shown, since the title and rows below are read from the member.
    // `setItem` deletes the items of an earlier task as the rows are filled again.
    m_task = std::move(task);
    m_title->setText(m_task.title);
    m_grid->setRowCount(static_cast<int>(m_task.entries.size()));
    for (int row = 0; row < m_grid->rowCount(); ++row)
        showEntry(row, m_task.entries[row]);
    m_grid->setCurrentCell(0, kTickColumn);

    // If the focus is already inside the list, as when a running task is replaced, the earlier
    // widget is kept; otherwise the list would later return the focus to itself. With no focus at
    // all, null is stored.
    if (QWidget* focus = QApplication::focusWidget(); !isAncestorOf(focus))
        m_focusBefore = focus;
    // `place` is in the page's coordinates, as the list is its child. Raising it puts it above the
    // page's other children.
    setGeometry(place);
    show();
    raise();
}

void TickList::showEntry(int row, const Entry& entry)
{
    // `Qt::ItemIsUserCheckable` is left out on purpose of `TickGrid`: were it set, an item view
    // could turn the tick by itself as well, and one click might count twice.
    const Qt::ItemFlags readOnly = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    auto* tick = new QTableWidgetItem;
    tick->setFlags(readOnly);
    tick->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    m_grid->setItem(row, kTickColumn, tick);

    // Cells are shifted by one past the ticks: `cells[0]` goes to grid column 1. `value` gives an
    // empty string where the entry has fewer cells than there are columns.
    for (int column = 0; column < m_columns.size(); ++column) {
        auto* cell = new QTableWidgetItem(entry.cells.value(column));
        cell->setFlags(m_columns[column].editable ? readOnly | Qt::ItemIsEditable : readOnly);
        m_grid->setItem(row, column + 1, cell);
    }
}

void TickList::tickAll(Qt::CheckState state)
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->item(row, kTickColumn)->setCheckState(state);
    m_grid->setCurrentCell(0, kTickColumn);
}

// Reads the grid and not the task's entries, so typed changes are included. With rows 0 and 2
// ticked out of three, the result has two lists in grid order; with none ticked it is empty, and
// `confirm` still passes it on. Index 0 of each list is the first of `m_columns`, as the tick
// column is skipped.
QList<QStringList> TickList::tickedCells() const
{
    QList<QStringList> ticked;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (m_grid->item(row, kTickColumn)->checkState() != Qt::Checked)
            continue;
        QStringList& cells = ticked.emplace_back();
        for (int column = kTickColumn + 1; column < m_grid->columnCount(); ++column)
            cells << m_grid->item(row, column)->text();
    }
    return ticked;
}

// The current item is cleared before `tickedCells` runs, because that reads the items and not an
// open editor. `take` must be set, since calling an empty `std::function` throws. `m_focusBefore`
// becomes null if its widget has been destroyed meanwhile, and then `finish` only hides the list.
void TickList::confirm()
{
    m_grid->setCurrentItem(nullptr); // takes a cell that is still being typed
    if (m_task.take(tickedCells()))
        return finish(m_task.box);
    // Nothing changed, so the focus stays; what the list itself held goes back to where it was before.
    finish(isAncestorOf(QApplication::focusWidget()) ? m_focusBefore.data() : nullptr);
}

void TickList::finish(QWidget* focus)
{
    // Hiding first would pass the focus to whichever box comes next, and that box might hold on to it.
    if (focus)
        focus->setFocus();
    hide();
}

void TickList::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::kAccent, 2));
    painter.setBrush(theme::kCard);
    // A pen two pixels wide reaches one pixel to either side of its path, so the inset of one
    // keeps the border inside the widget.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 8, 8);
}

} // namespace quillery::subject_register
