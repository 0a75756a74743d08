/*
 * Shows absence records in a table in which one whole row at a time can be chosen. The model owns
 * the records and turns them into display texts on demand; the grid passes new records to it and
 * reads the chosen one back by row number. The view's own selecting is switched off, so a row
 * becomes chosen only through choose(), which marks it and then signals. Replacing the records
 * resets the model, and that drops the selection.
 */
#include "attendance/record_grid.h"

#include "task_form/grid_palette.h"
#include "task_form/pupil_grid.h"

#include <QHeaderView>

namespace quillery::attendance {

namespace {

// The order is that of the texts in textsOf; a column added or moved here must be added or moved
// there too.
constexpr struct {
    const char* header;
    int width;
} kColumns[] = {{"หมายเลข", 64}, {"รหัสวิชา", 64}, {"วัน/เดือน/ปี", 92}, {"คาบที่", 46}, {"ขาด", 40}, {"สาเหตุ", 80}};
constexpr int kColumnCount = std::size(kColumns);

QStringList textsOf(const AbsenceRecord& record)
{
    const Absence& absence = record.absence;
    // simplified() turns line breaks and runs of blanks in the cause into single blanks, so that
    // it fits on one line.
    return {record.ID,
            record.Code,
            absence.cdate,
            absence.Period,
            Cell(absence.AbsentHours).text(),
            absence.AbsentCause.simplified()};
}

} // namespace

class RecordModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const AbsenceRecord& record(int row) const { return m_records.at(row); }

    void setRecords(std::vector<AbsenceRecord> records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A table has no child rows, so a valid parent has none.
        return parent.isValid() ? 0 : static_cast<int>(m_records.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The last column, the cause, keeps the view's default alignment.
        if (role == Qt::TextAlignmentRole && index.column() < kColumnCount - 1)
            return Qt::AlignCenter;
        return role == Qt::DisplayRole ? textsOf(record(index.row()))[index.column()] : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? kColumns[section].header : QVariant();
    }

private:
    std::vector<AbsenceRecord> m_records;
};

RecordGrid::RecordGrid(int rowHeight) : m_model(new RecordModel(this))
{
    setObjectName("GridY");
    setModel(m_model);
    dressGrid(*this, rowHeight);
    // Stops the view from moving the highlight itself on arrows or clicks; choose() goes past this
    // by calling the selection model directly.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    for (int column = 0; column < kColumnCount; ++column)
        setColumnWidth(column, kColumns[column].width);
    horizontalHeader()->setStretchLastSection(true);

    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, grid_palette::kOpen);
    // The text of a chosen row keeps its normal colour, so only the background changes.
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    connect(this, &QTableView::clicked, this, &RecordGrid::choose);
    connect(this, &QTableView::activated, this, &RecordGrid::choose);
}

void RecordGrid::setRecords(std::vector<AbsenceRecord> records)
{
    m_model->setRecords(std::move(records));
    scrollToTop();
}

std::optional<AbsenceRecord> RecordGrid::chosenRecord() const
{
    // selectedRows() reports only rows selected across every column, which choose() ensures with
    // the Rows flag.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional(m_model->record(rows.first().row()));
}

void RecordGrid::choose(const QModelIndex& cell)
{
    // The selection comes before the signal, so a receiver that calls chosenRecord() gets the new
    // row.
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit recordChosen();
}

} // namespace quillery::attendance
