#pragma once

#include <QObject>

namespace quillery {
class LeaveCheck;
class PupilGrid;
} // namespace quillery

namespace quillery::ratings {

/// Keeps the cursor in a cell of the grid's open column until the cell holds a rating, whether the value was typed or
/// loaded: against the keys and clicks that move it within the grid, and against whatever would take it out.
class StandingRatingCheck : public QObject {
    Q_OBJECT

public:
    explicit StandingRatingCheck(PupilGrid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts() const;

    PupilGrid* m_grid;
    LeaveCheck* m_leaveCheck;
};

} // namespace quillery::ratings
