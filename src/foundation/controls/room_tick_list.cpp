/*
 * Shows a modal grid with one tickable row for each room and returns the numbers of the ticked
 * rows. CheckRoomlist drives it: the constructor lays out an empty grid, Form::run() calls setUp()
 * to fill it, and ticked() reads it after the form has closed. The grid's check states are the
 * only record of the choice.
 */
#include "foundation/controls/room_tick_list.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/form.h"
#include "foundation/messages.h"
#include "foundation/theme.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace quillery {

namespace {

enum Column { TickColumn, TitleColumn, ColumnCount };

constexpr QColor kEvenRow{192, 220, 192};

/// However it is closed, the ticks stand: there is no cancel.
class RoomTickList : public Form {
public:
    RoomTickList(Session& session, QWidget* parent);

    RoomList ticked() const;

private:
    void setUp() override;
    void buildGrid();
    void tickAll(Qt::CheckState state);

    // Created without a parent; adding it to the form's layout in the constructor hands it to the
    // form.
    QTableWidget* m_grid = new QTableWidget(0, ColumnCount);
};

RoomTickList::RoomTickList(Session& session, QWidget* parent) : Form("orv_selected", session, parent)
{
    setWindowTitle("เลือกข้อมูล");
    setFixedSize(320, 400);
    buildGrid();

    auto* all = new Button("CmdAll", {.caption = "/", .toolTip = "เลือกทั้งหมด"});
    auto* none = new Button("CmdNone", {.caption = "X", .toolTip = "ไม่เลือกทั้งหมด"});
    auto* next = new HoverButton(HoverButton::gbutton, "CmdNext", {.caption = "ต่อไป>>"});
    onClick(all, [this] { tickAll(Qt::Checked); });
    onClick(none, [this] { tickAll(Qt::Unchecked); });
    // Closes the form just as the window's own button would; the result of the dialog is not
    // looked at.
    onClick(next, [this] { accept(); });

    auto* buttons = new QHBoxLayout;
    for (Button* button : {all, none}) {
        button->setFixedWidth(48);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(next);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
}

void RoomTickList::buildGrid()
{
    m_grid->setObjectName("rselected");
    m_grid->setHorizontalHeaderLabels({"เลือก", "ข้อมูล"});
    m_grid->setColumnWidth(TickColumn, 56);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the buttons instead of walking through its cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->setAlternatingRowColors(true);

    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::AlternateBase, kEvenRow);
    m_grid->setPalette(colours);
}

void RoomTickList::setUp()
{
    const auto highest = readHighestRoom(connection(), session().key());
    // closeWith() marks the form closed before it was ever shown, so run() skips its modal loop.
    // The grid still has no rows, and ticked() returns an empty list.
    if (!highest)
        return closeWith(messages::studentsFail);

    // Without the editable flag a double click cannot open a cell for typing. Only the tick column
    // also gets the checkable flag.
    const Qt::ItemFlags readOnly = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    m_grid->setRowCount(*highest);
    // Rows run without gaps up to the highest room: if that is 5, rows 0 to 4 stand for rooms 1 to
    // 5. ticked() relies on this when it adds 1 to the row.
    for (int row = 0; row < *highest; ++row) {
        m_grid->setItem(row, TickColumn, new QTableWidgetItem);
        m_grid->setItem(row, TitleColumn, new QTableWidgetItem("ห้อง " + QString::number(row + 1)));
        m_grid->item(row, TickColumn)->setFlags(readOnly | Qt::ItemIsUserCheckable);
        m_grid->item(row, TitleColumn)->setFlags(readOnly);
    }
    // Needs the items made above, since tickAll() uses the item of each row without testing for
    // null.
    tickAll(Qt::Checked);
}

void RoomTickList::tickAll(Qt::CheckState state)
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->item(row, TickColumn)->setCheckState(state);
    m_grid->setCurrentCell(0, TickColumn);
    m_grid->setFocus();
}

RoomList RoomTickList::ticked() const
{
    RoomList list;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (m_grid->item(row, TickColumn)->checkState() == Qt::Checked)
            list.rooms << row + 1;
    }
    return list;
}

} // namespace

RoomList CheckRoomlist(Session& session, QWidget* parent)
{
    RoomTickList form(session, parent);
    form.run();
    // The form is a local object, so its grid can still be read after it has closed.
    return form.ticked();
}

} // namespace quillery
