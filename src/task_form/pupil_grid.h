#pragma once

#include "task_form/pupil_model.h"

#include <QTableView>

class QLineEdit;
class QRegularExpressionValidator;

namespace quillery {

class LeaveCheck;

/// Alt with a digit is a pad's hot key. Pressed from habit over a form, it must not become a pupil's mark.
bool isHotKey(const QKeyEvent& key);

/// Gives a grid the rows, header and scroll bar that all grids of the task forms have.
void dressGrid(QTableView& grid, int rowHeight);

/// The entry grid of a task form. Typing replaces the current cell; Enter and the arrows take the value and move on;
/// Escape gives the old value back. A value that the column's rule refuses keeps the focus.
///
/// The grid has one editor of its own, because an item view's editors cannot refuse to close.
class PupilGrid : public QTableView {
    Q_OBJECT

public:
    PupilGrid(const QString& name, int rowHeight, GridHeaders headers, std::vector<ValueColumn> columns);

    PupilModel& pupils() const { return *m_model; }

    /// Replaces the rows and goes to the first.
    void setRows(std::vector<PupilRow> rows);
    void goToRow(int row);
    /// Puts the focus into a value column of the current row.
    void enterColumn(int column);

    /// Lets a click on a name count as a click on the pupil.
    void setNamesClickable(bool clickable) { m_namesClickable = clickable; }

signals:
    /// A click in a column that takes clicks.
    void pupilClicked(const quillery::Pupil& pupil);
    void pupilDoubleClicked(const quillery::Pupil& pupil);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* /*event*/) override {}
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {}
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool hasAccess(int section, ValueColumn::Access atLeast) const;
    std::optional<int> reachableSection(int from, int step) const;
    void goTo(int row, int section);
    bool moveByKey(const QKeyEvent& key);
    bool typeByKey(const QKeyEvent& key);
    void toggleTick(int row);

    void beginEntry(const QString& text);
    void endEntry();
    bool takeEntry();

    PupilModel* m_model;
    QLineEdit* m_editor;
    QRegularExpressionValidator* m_mask;
    LeaveCheck* m_entryCheck;
    QPersistentModelIndex m_edited;
    bool m_namesClickable = false;
};

} // namespace quillery
