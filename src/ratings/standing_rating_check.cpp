/*
 * Holds the cursor on a cell whose standing value its column's rule refuses. The event filter
 * picks out the keys and clicks that would move the cursor and lets LeaveCheck settle the matter.
 * LeaveCheck is given accepts() as its test, which judges the value and shows why it was refused.
 */
#include "ratings/standing_rating_check.h"

#include "foundation/controls/leave_check.h"
#include "platform/status_popup.h"
#include "task_form/pupil_grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quillery::ratings {

namespace {

/// The keys with which the grid moves its cursor from one cell to another.
bool movesCursor(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

StandingRatingCheck::StandingRatingCheck(PupilGrid* grid)
    : QObject(grid), m_grid(grid), m_leaveCheck(new LeaveCheck(grid, [this] { return accepts(); }))
{
    // Keys are delivered to the grid itself and mouse presses to its viewport, so both have to be
    // watched.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
}

bool StandingRatingCheck::eventFilter(QObject* watched, QEvent* event)
{
    bool leaves = false;
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // A key that a cell editor passes up to the grid is ignored here, since the grid itself
        // does not have the focus then.
        leaves = m_grid->hasFocus() && movesCursor(*static_cast<QKeyEvent*>(event));
    } else if (watched == m_grid->viewport()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QModelIndex cell = m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A click on empty space or on the current cell does not count as leaving.
        leaves = cell.isValid() && cell != m_grid->currentIndex();
    }
    // Returning true swallows the event, so the cursor stays. settle() is asked only when the
    // event would move it.
    return leaves && !m_leaveCheck->settle();
}

bool StandingRatingCheck::accepts() const
{
    // A value that is being typed has a check of its own, and takes the place of the one in the cell.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != m_grid && m_grid->isAncestorOf(focus))
        return true;

    const PupilModel& pupils = m_grid->pupils();
    const QModelIndex cell = m_grid->currentIndex();
    const auto column = pupils.columnAt(cell.column());
    // There is nothing to check without a current cell, in a column that holds no ratings, or in
    // one that is not open.
    if (!cell.isValid() || !column || pupils.valueColumn(*column).access != ValueColumn::Access::Open)
        return true;
    // Judges the value held in the row, so loaded values are tested as well as typed ones. Under
    // ratingRule a loaded "5" is refused, while an empty cell passes.
    const Result<Cell> value =
        pupils.valueColumn(*column).rule.accept(pupils.rows().at(cell.row()).values.at(*column).text());
    if (!value)
        xDisplay(value.error().text);
    return static_cast<bool>(value);
}

} // namespace quillery::ratings
