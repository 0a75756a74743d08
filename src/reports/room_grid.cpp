/*
 * A table with one row per room, where a row's tick is held in the check state of its first item
 * and shown by the colour of the whole row. setRooms fills the rows in the order of m_rooms and
 * tickedRooms maps them back by index, so rows must not be sorted or moved on their own. Clicks,
 * the space bar and tickAll come together in setTicked, which needs the items that setRooms makes.
 */
#include "reports/room_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace quillery::reports {

namespace {

enum Column { TickColumn, NameColumn, CountColumn, ColumnCount };

constexpr int kRowHeight = 25;
constexpr QColor kTicked{192, 220, 192};
constexpr QColor kUnticked{255, 255, 255};

} // namespace

RoomGrid::RoomGrid(const QString& name, QWidget* parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(name);
    setHorizontalHeaderLabels({"เลือก", "ชั้นเรียน", "จำนวน"});
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setFixedHeight(kRowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for all sections, which would otherwise undo the stretch.
    horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    connect(this, &QTableWidget::cellClicked, this, [this](int row) { setTicked(row, !isTicked(row)); });
}

void RoomGrid::setRooms(std::vector<RoomCount> rooms, const QString& className)
{
    m_rooms = std::move(rooms);
    setRowCount(static_cast<int>(m_rooms.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const auto [room, enrolments] = m_rooms[row];
        const QString texts[] = {{}, className + '/' + QString::number(room), QString::number(enrolments)};
        for (int column = 0; column < ColumnCount; ++column) {
            setItem(row, column, new QTableWidgetItem(texts[column]));
            // Without ItemIsUserCheckable the view does not flip the box by itself; if it did, a
            // click on the box would be undone by the cellClicked handler.
            item(row, column)->setFlags(Qt::ItemIsEnabled);
        }
        item(row, CountColumn)->setTextAlignment(Qt::AlignCenter);
        setTicked(row, false);
    }
}

void RoomGrid::tickAll(bool ticked)
{
    for (int row = 0; row < rowCount(); ++row)
        setTicked(row, ticked);
    // Lets the space bar work on the first row at once. With no rows there is no current cell,
    // currentRow() is -1 and keyPressEvent passes the key on.
    setCurrentCell(0, TickColumn);
    setFocus();
}

QList<int> RoomGrid::tickedRooms() const
{
    QList<int> rooms;
    for (int row = 0; row < rowCount(); ++row) {
        if (isTicked(row))
            rooms << m_rooms[row].room;
    }
    return rooms;
}

void RoomGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentRow() >= 0)
        setTicked(currentRow(), !isTicked(currentRow()));
    else
        QTableWidget::keyPressEvent(event);
}

bool RoomGrid::isTicked(int row) const
{
    return item(row, TickColumn)->checkState() == Qt::Checked;
}

void RoomGrid::setTicked(int row, bool ticked)
{
    item(row, TickColumn)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    for (int column = 0; column < ColumnCount; ++column)
        item(row, column)->setBackground(ticked ? kTicked : kUnticked);
}

} // namespace quillery::reports
