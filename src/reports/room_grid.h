#pragma once

#include "reports/report_store.h"

#include <QTableWidget>

namespace quillery::reports {

/// The rooms to print. A click anywhere in a row, or the space bar, ticks and unticks it.
class RoomGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit RoomGrid(const QString& name, QWidget* parent = nullptr);

    /// None is ticked.
    void setRooms(std::vector<RoomCount> rooms, const QString& className);
    /// Also goes to the first row and takes the focus.
    void tickAll(bool ticked);
    QList<int> tickedRooms() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);

    std::vector<RoomCount> m_rooms;
};

} // namespace quillery::reports
