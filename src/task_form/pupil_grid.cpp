/*
 * Turns keys and clicks on a table of pupils into cursor moves, ticks and entries, with one line
 * edit laid over the cell being edited. A key is offered to moveByKey() and then to typeByKey(),
 * which opens an entry; takeEntry() puts the text through the column's rule and writes the result
 * to the model. Moving by arrow or Enter, clicking and scrolling ask the leave check first, so a
 * refused value holds them up. A valid m_edited is the sign that an entry is open; beginEntry()
 * and endEntry() keep it in step with the visible editor.
 */
#include "task_form/pupil_grid.h"

#include "foundation/controls/leave_check.h"
#include "foundation/theme.h"
#include "platform/status_popup.h"
#include "task_form/cell_painter.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace quillery {

namespace {

using Access = ValueColumn::Access;

/// Leaves the arrows to the grid, so that they move between cells also in the middle of an entry.
class CellEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // An ignored key travels up through the viewport to the grid, whose keyPressEvent() then
        // handles it.
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || isHotKey(*event))
            event->ignore();
        else
            QLineEdit::keyPressEvent(event);
    }
};

} // namespace

bool isHotKey(const QKeyEvent& key)
{
    // Alt together with Ctrl does not count, because Windows reports AltGr as that pair; such a
    // character still reaches the line edit of an open entry.
    return key.modifiers().testFlag(Qt::AltModifier) && !key.modifiers().testFlag(Qt::ControlModifier);
}

void dressGrid(QTableView& grid, int rowHeight)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Thai needs room above and below the line, which low rows have only for smaller type.
    if (rowHeight < grid.fontMetrics().height() + 2) {
        QFont small = theme::font(theme::Text::Small);
        // Integer arithmetic: a row 18 pixels high holds the type to 18 * 3 / 5 = 10 pixels.
        small.setPixelSize(std::min(small.pixelSize(), rowHeight * 3 / 5));
        grid.setFont(small);
    }
    grid.horizontalHeader()->setFont(grid.font());
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    // A header cuts its text off at its edges, which a cell does not.
    constexpr int kLowestHeader = 23;
    grid.horizontalHeader()->setFixedHeight(std::max(rowHeight, kLowestHeader));
    grid.horizontalHeader()->setMinimumSectionSize(rowHeight / 2);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.horizontalHeader()->setSectionsClickable(false);
    grid.horizontalHeader()->setHighlightSections(false);
}

// The leave check is given m_editor, so m_editor must stay declared before m_entryCheck in the
// class. The editor is a child of the viewport, which lets visualRect() serve as its geometry
// without conversion.
PupilGrid::PupilGrid(const QString& name, int rowHeight, GridHeaders headers, std::vector<ValueColumn> columns)
    : m_model(new PupilModel(std::move(headers), std::move(columns), this)), m_editor(new CellEditor(viewport())),
      m_mask(new QRegularExpressionValidator(this)),
      m_entryCheck(new LeaveCheck(m_editor, [this] { return takeEntry(); }))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new CellPainter(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    dressGrid(*this, rowHeight);

    m_editor->setValidator(m_mask);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setFont(theme::font(theme::Text::Strong));
    m_editor->hide();
}

void PupilGrid::setRows(std::vector<PupilRow> rows)
{
    // An open entry is dropped, not taken: its cell belongs to the rows that are about to go.
    endEntry();
    m_model->setRows(std::move(rows));
    goToRow(0);
}

void PupilGrid::goToRow(int row)
{
    // Keeps the current section, but goes no further left than the name. Without a current cell
    // the column is -1, so the cursor lands on the name.
    goTo(row, std::max<int>(currentIndex().column(), PupilModel::NameSection));
}

void PupilGrid::enterColumn(int column)
{
    goTo(currentIndex().row(), PupilModel::sectionOf(column));
    setFocus();
}

void PupilGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        endEntry();
    else if (!moveByKey(*event) && !typeByKey(*event))
        event->ignore();
}

void PupilGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid() || event->button() != Qt::LeftButton || !m_entryCheck->settle())
        return;
    if (cell.column() == PupilModel::TickSection) {
        toggleTick(cell.row());
    } else if (hasAccess(cell.column(), Access::Reachable)) {
        goTo(cell.row(), cell.column());
        emit pupilClicked(m_model->rows()[cell.row()].pupil);
    } else if (cell.column() == PupilModel::NameSection && m_namesClickable) {
        goToRow(cell.row());
        emit pupilClicked(m_model->rows()[cell.row()].pupil);
    }
    // The base class is not called for a press, so its signal has to be sent from here. It also
    // goes out for cells that none of the branches took.
    emit pressed(cell);
}

void PupilGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click as this event instead of a press. Passing it
    // on makes two quick clicks on a tick count as two.
    mousePressEvent(event);
    if (const QModelIndex cell = indexAt(event->position().toPoint()); hasAccess(cell.column(), Access::Reachable))
        emit pupilDoubleClicked(m_model->rows()[cell.row()].pupil);
}

void PupilGrid::wheelEvent(QWheelEvent* event)
{
    // A refused value keeps the focus, so it must stay in sight.
    if (m_entryCheck->settle())
        QTableView::wheelEvent(event);
}

void PupilGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);

    // The value columns take what a name and a remark can spare, within reason; those two share the rest.
    constexpr int kNameWidth = 180;
    constexpr int kRemarkWidth = 80;
    const bool roomy = viewport()->width() > 900;
    const std::pair<int, int> fixedWidths[] = {{PupilModel::TickSection, roomy ? 54 : 46},
                                               {PupilModel::IdSection, roomy ? 80 : 64},
                                               {PupilModel::RoomSection, roomy ? 52 : 42},
                                               {PupilModel::OrdinalSection, roomy ? 52 : 44}};
    int spare = viewport()->width();
    for (const auto& [section, width] : fixedWidths) {
        setColumnWidth(section, width);
        // Read back rather than taken from the table, because a hidden section has width 0 and
        // leaves its share to the others.
        spare -= columnWidth(section);
    }

    const int count = m_model->valueColumnCount();
    const int forValues = spare - kNameWidth - (m_model->hasRemark() ? kRemarkWidth : 0);
    // Example: 1000 pixels less 238 for the fixed sections leave 762. With a remark and ten value
    // columns, (762 - 180 - 80) / 10 gives 50 each. Twenty columns would get 25 and are raised to
    // 28, at the cost of the name and remark. The inner max() avoids dividing by zero when there
    // are no value columns.
    const int valueWidth = std::clamp(forValues / std::max(1, count), 28, 64);
    for (int column = 0; column < count; ++column)
        setColumnWidth(PupilModel::sectionOf(column), valueWidth);
    spare -= count * valueWidth;

    // The remark gets a third of what is left, or all that exceeds 260 for the name if that is
    // more. From 262 it takes 87 and leaves the name 175; from 600 it takes 340 and leaves 260.
    const int remarkWidth = m_model->hasRemark() ? std::max(kRemarkWidth, std::max(spare / 3, spare - 260)) : 0;
    setColumnWidth(PupilModel::sectionOf(count), remarkWidth);
    setColumnWidth(PupilModel::NameSection, spare - remarkWidth);
    // The view does not lay out this editor, so it must be moved along with its cell.
    if (m_edited.isValid())
        m_editor->setGeometry(visualRect(m_edited));
}

bool PupilGrid::focusNextPrevChild(bool next)
{
    // Tab walks the open cells row by row, and leaves the grid after the last.
    const int step = next ? 1 : -1;
    int row = currentIndex().row();
    auto section = reachableSection(currentIndex().column(), step);
    if (!section) {
        row += step;
        // The search begins one step past the given section, so columnCount() starts it at the
        // last one. Starting from 0 skips only the tick, which is no value column.
        section = reachableSection(next ? 0 : m_model->columnCount(), step);
    }
    // The row has to be tested before goTo(), which clamps it: Tab in the last open cell would
    // otherwise jump back within the last row.
    if (!hasFocus() || !section || row < 0 || row >= m_model->rowCount()) {
        // Past the table view, which would move to another cell instead of leaving the grid.
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    }
    goTo(row, *section);
    return true;
}

bool PupilGrid::hasAccess(int section, Access atLeast) const
{
    const auto column = m_model->columnAt(section);
    // Relies on the order Locked, Reachable, Open in the enum, so asking for Reachable also admits
    // Open. Sections outside the value columns have no access.
    return column && m_model->valueColumn(*column).access >= atLeast;
}

std::optional<int> PupilGrid::reachableSection(int from, int step) const
{
    for (int section = from + step; section >= 0 && section < m_model->columnCount(); section += step) {
        if (hasAccess(section, Access::Reachable))
            return section;
    }
    return std::nullopt;
}

void PupilGrid::goTo(int row, int section)
{
    // Besides having no cell to go to, an empty grid would give std::clamp the bounds 0 and -1,
    // which it does not allow.
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex cell = m_model->index(std::clamp(row, 0, m_model->rowCount() - 1), section);
    // The whole row is selected, while the current index keeps the section that typing and the
    // arrows start from.
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool PupilGrid::moveByKey(const QKeyEvent& key)
{
    int row = currentIndex().row();
    int section = currentIndex().column();
    const int page = viewport()->height() / verticalHeader()->defaultSectionSize();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = m_model->rowCount() - 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // At the last reachable section the cursor stays where it is; unlike Tab, the arrows do
        // not go on to another row.
        section = reachableSection(section, key.key() == Qt::Key_Right ? 1 : -1).value_or(section);
        break;
    default:
        return false;
    }
    // Row and section may lie past the ends, since goTo() clamps the row. Enter in the last row
    // therefore takes the value and stays there. A refused value still uses up the key.
    if (m_entryCheck->settle())
        goTo(row, section);
    return true;
}

bool PupilGrid::typeByKey(const QKeyEvent& key)
{
    const QModelIndex cell = currentIndex();
    if (!cell.isValid() || m_edited.isValid() || isHotKey(key) || key.modifiers().testFlag(Qt::ControlModifier))
        return false;
    if (key.key() == Qt::Key_Space && m_model->isTickable()) {
        toggleTick(cell.row());
        return true;
    }
    if (!hasAccess(cell.column(), Access::Open))
        return false;

    // One validator serves all columns, so it needs the current column's mask before the typed
    // character is tested against it.
    m_mask->setRegularExpression(QRegularExpression(m_model->valueColumn(*m_model->columnAt(cell.column())).rule.mask));
    QString text = key.text();
    int end = static_cast<int>(text.size());
    // F2 starts from the shown text, Delete and Backspace from nothing, and a character from
    // itself. The character is validated by hand because setText() does not turn away what the
    // validator refuses. Only Invalid stops it: under a mask of two digits a first "7" is
    // Intermediate and opens the entry.
    if (key.key() == Qt::Key_F2)
        beginEntry(cell.data().toString());
    else if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace)
        beginEntry({});
    else if (!text.isEmpty() && text.front().isPrint() && m_mask->validate(text, end) != QValidator::Invalid)
        beginEntry(text);
    return m_edited.isValid();
}

void PupilGrid::toggleTick(int row)
{
    if (m_model->isTickable())
        m_model->editRow(row, [](PupilRow& pupil) { pupil.CHKIT = !pupil.CHKIT; });
}

void PupilGrid::beginEntry(const QString& text)
{
    m_edited = currentIndex();
    // Scrolling comes first, because visualRect() gives the cell's place in the viewport as it is
    // now scrolled.
    scrollTo(m_edited);
    m_editor->setGeometry(visualRect(m_edited));
    m_editor->setText(text);
    m_editor->show();
    m_editor->setFocus();
}

void PupilGrid::endEntry()
{
    // Cleared before the focus moves, so that a takeEntry() set off by the move finds nothing to
    // take and the text is discarded. The focus goes to the grid before the editor hides, or Qt
    // would pass it to some other widget; focus that is already elsewhere is left there.
    m_edited = QModelIndex();
    if (m_editor->hasFocus())
        setFocus();
    m_editor->hide();
}

bool PupilGrid::takeEntry()
{
    if (!m_edited.isValid())
        return true;
    // The section is certain to be a value column, because typeByKey() opens entries only where
    // access is Open.
    const int column = *m_model->columnAt(m_edited.column());
    const Result<Cell> value = m_model->valueColumn(column).rule.accept(m_editor->text());
    if (!value) {
        xDisplay(value.error().text);
        scrollTo(m_edited);
        // The entry stays open with its text selected, so the next character typed replaces the
        // refused value.
        m_editor->selectAll();
        return false;
    }
    m_model->editRow(m_edited.row(), [&](PupilRow& row) { row.values[column] = *value; });
    endEntry();
    return true;
}

} // namespace quillery
