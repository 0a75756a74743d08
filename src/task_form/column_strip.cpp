/*
 * Keeps controls lined up with the columns of a grid. Each placement is stored in lines and grid
 * sections, not in pixels, and `arrange` works out the rectangles anew from the current column
 * widths whenever the strip or a column is resized. Adding a control does not arrange it; that
 * waits for the next such event.
 */
#include "task_form/column_strip.h"

#include "task_form/pupil_grid.h"

#include <QHeaderView>

namespace quillery {

namespace {
constexpr int kLineHeight = 32;
}

ColumnStrip::ColumnStrip(PupilGrid* grid, int lineCount) : m_grid(grid), m_lineCount(lineCount)
{
    setFixedHeight(lineCount * kLineHeight);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &ColumnStrip::arrange);
}

void ColumnStrip::place(QWidget* control, int line, int first, int last)
{
    add({control, line, line, PupilModel::sectionOf(first), PupilModel::sectionOf(last)});
}

void ColumnStrip::placeLeading(QWidget* control)
{
    add({control, 0, m_lineCount - 1, 0, PupilModel::FirstValueSection - 1});
}

void ColumnStrip::resizeEvent(QResizeEvent* /*event*/)
{
    arrange();
}

void ColumnStrip::add(const Placement& placement)
{
    placement.control->setParent(this);
    m_placements.push_back(placement);
}

void ColumnStrip::arrange()
{
    const auto edgeBefore = [this](int section) {
        int x = m_grid->frameWidth();
        for (int earlier = 0; earlier < section; ++earlier)
            x += m_grid->columnWidth(earlier);
        return x;
    };
    for (const Placement& placement : m_placements) {
        const QPoint topLeft(edgeBefore(placement.firstSection), placement.firstLine * kLineHeight);
        const QPoint bottomRight(edgeBefore(placement.lastSection + 1) - 3, (placement.lastLine + 1) * kLineHeight - 3);
        placement.control->setGeometry(QRect(topLeft, bottomRight));
    }
}

} // namespace quillery
