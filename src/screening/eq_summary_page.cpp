/*
 * Lays out a pupil's EQ figures as a grid with a row for each cell and a box for each column, with
 * band labels beside the first two columns. Names, boxes and bands are arrays in the order of
 * kEqCells, so one index means the same cell in all of them. showStored fills boxes and bands
 * together, while after showScores the bands lag behind until showBandsByNorms reads the boxes
 * back.
 */
#include "screening/eq_summary_page.h"

#include "foundation/controls/labels.h"
#include "foundation/controls/number_box.h"
#include "foundation/screening_bands.h"

#include <QGridLayout>

#include <algorithm>

namespace quillery::screening {

namespace {

enum GridColumn { DimensionColumn, NumberColumn, NameColumn, FirstFigureColumn };

// Indexed by side - 1, so the order follows the sides 1 to 3.
constexpr struct {
    const char* name;
    const char* text;
} kDimensionHeadings[] = {{"Q01", "ด้านดี"}, {"Q06", "ด้านเก่ง"}, {"Q11", "ด้านสุข"}};

constexpr const char* kColumnHeadings[] = {"ก่อน", "หลัง", "เพิ่ม-ลด"};

/// Under the headings, and with an empty row between the dimensions.
int gridRowOf(int cell)
{
    // Cells come in groups of four: cell 3 lands in row 4 and cell 4 in row 6, which leaves row 5
    // empty.
    return 1 + cell + cell / 4;
}

theme::Text typeOf(EqCell cell)
{
    return cell.isSubScale() ? theme::Text::Body : theme::Text::Strong;
}

} // namespace

EqSummaryPage::EqSummaryPage(QWidget* saveButton)
{
    setObjectName("Page5");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2 * theme::kMargin, theme::kSpacing, 2 * theme::kMargin, theme::kSpacing);
    grid->setHorizontalSpacing(theme::kMargin);
    grid->setVerticalSpacing(6);
    addRowHeadings(*grid);
    for (const EqColumn column : kEqColumns)
        addColumn(*grid, column);

    // The 13 cells end in row 16. Row 17 takes the spare height, which keeps the save button in
    // row 18 at the foot.
    const int lastRow = gridRowOf(kEqCellCount - 1);
    grid->setColumnStretch(NameColumn, 3);
    grid->setRowStretch(lastRow + 1, 1);
    grid->addWidget(saveButton, lastRow + 2, 0, 1, -1, Qt::AlignRight);
}

void EqSummaryPage::addRowHeadings(QGridLayout& grid)
{
    for (int index = 0; index < kEqCellCount; ++index) {
        const EqCell cell = kEqCells[index];
        const int row = gridRowOf(index);
        if (cell.item == 1) {
            // A cell with item 1 must have a side of 1 to 3, as side 0 would give the index -1.
            const auto& heading = kDimensionHeadings[cell.side - 1];
            grid.addWidget(makeHeading(heading.text, heading.name), row, DimensionColumn);
        }
        if (cell.isSubScale()) {
            grid.addWidget(makeCaption(QString("%1.%2").arg(cell.side).arg(cell.item)), row, NumberColumn);
        } else if (cell.side != 0) {
            grid.addWidget(makeCaption("รวม"), row, NumberColumn);
            // Nothing is placed in the row after a dimension's total, so it needs a height of its
            // own to show as a gap.
            grid.setRowMinimumHeight(row + 1, theme::kSpacing);
        }
        // Shows the key of the norm until showNames puts in the wording.
        m_names[index] = makeLabel('I' + cell.normKey(), cell.normKey(), typeOf(cell));
        grid.addWidget(m_names[index], row, NameColumn);
    }
}

/// Column by column, which is how Enter then walks through the boxes.
void EqSummaryPage::addColumn(QGridLayout& grid, EqColumn column)
{
    // Each column takes two places, box and band, so the boxes stand in grid columns 3, 5 and 7.
    const int gridColumn = FirstFigureColumn + 2 * static_cast<int>(column);
    grid.addWidget(makeHeading(kColumnHeadings[column]), 0, gridColumn, Qt::AlignCenter);
    for (int index = 0; index < kEqCellCount; ++index) {
        const QString ending = kEqCells[index].code() + letterOf(column);
        auto* box = new NumberBox("EQ" + ending, 4);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setFont(theme::font(typeOf(kEqCells[index])));
        box->setFixedSize(68, 28);
        box->setValue(0);
        m_boxes[column][index] = box;
        grid.addWidget(box, gridRowOf(index), gridColumn);
        // m_bands has room for Before and After only, so the change must not get past here.
        if (column == Change)
            continue;

        QLabel* band = makeLabel("St" + ending, band::kNone, typeOf(kEqCells[index]), theme::kBrand);
        band->setFixedWidth(150);
        m_bands[column][index] = band;
        grid.addWidget(band, gridRowOf(index), gridColumn + 1);
    }
}

void EqSummaryPage::showNames(const Table& tabeq)
{
    for (int cell = 0; cell < kEqCellCount; ++cell) {
        // A cell without a norm keeps the name it has.
        if (const Row* norm = normOf(kEqCells[cell], tabeq))
            m_names[cell]->setText(norm->text("TextEQ").trimmed());
    }
}

EqFigures EqSummaryPage::figures(EqColumn column) const
{
    EqFigures figures{};
    std::ranges::transform(m_boxes[column], figures.begin(), [](NumberBox* box) { return box->value().value_or(0); });
    return figures;
}

void EqSummaryPage::showScores(const EqScores& scores)
{
    for (const EqColumn column : kEqColumns) {
        for (int cell = 0; cell < kEqCellCount; ++cell)
            m_boxes[column][cell]->setValue(scores[column][cell]);
    }
}

void EqSummaryPage::showStored(const StoredEq& stored)
{
    for (const EqColumn column : kEqColumns) {
        for (int cell = 0; cell < kEqCellCount; ++cell) {
            // A null is handed on as null to the box and the band, not as the 0 that scores()
            // would give.
            const std::optional<int> figure = stored.figures[column][cell];
            m_boxes[column][cell]->setValue(figure);
            if (column != Change)
                m_bands[column][cell]->setText(EQMEANITEM(kEqCells[cell].side, kEqCells[cell].item, figure));
        }
    }
}

void EqSummaryPage::showBandsByNorms(const Table& tabeq)
{
    for (const EqColumn column : {Before, After}) {
        // Taken from the boxes, so figures that were typed over are banded as they stand.
        const EqFigures shown = figures(column);
        for (int cell = 0; cell < kEqCellCount; ++cell) {
            if (const Row* norm = normOf(kEqCells[cell], tabeq))
                m_bands[column][cell]->setText(bandByNorm(*norm, shown[cell]));
        }
    }
}

} // namespace quillery::screening
