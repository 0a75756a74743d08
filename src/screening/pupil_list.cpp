/*
 * Shows the pupils as a five-column drop-down and finds a pupil's row by ID or by name. The model,
 * m_ids and m_rows are built from one table in the same order, so a row number means the same
 * pupil in each. setPupils adds to the IDs without clearing them, and is therefore to be called
 * once.
 */
#include "screening/pupil_list.h"

#include "foundation/text.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace quillery::screening {

namespace {

constexpr int kColumnWidths[] = {64, 140, 160, 44, 48};

class PupilListModel : public QAbstractTableModel {
public:
    PupilListModel(const Table& pupils, QObject* parent) : QAbstractTableModel(parent), m_pupils(pupils) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_pupils.size(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : std::size(kColumnWidths);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool wantsText = index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole);
        return wantsText ? m_pupils[index.row()].at(index.column()).toString() : QVariant();
    }

private:
    Table m_pupils;
};

} // namespace

PupilList::PupilList() : Chooser("Combo4")
{
    setToolTip("รายชื่อนักเรียนเรียงตามเลขที่");
    setAccessibleName(toolTip());
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(5);
}

void PupilList::setPupils(const Table& pupils)
{
    m_pupils = pupils;
    for (const Row& pupil : pupils) {
        // The ID box hands over its text without trailing blanks, so the stored ID has to lose
        // them too to be found.
        m_ids << withoutTrailingBlanks(pupil.text("ID"));
        m_rows.insert(m_ids.last(), static_cast<int>(m_ids.size()) - 1);
    }

    auto* list = new QTableView;
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(26);
    list->setShowGrid(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    setModel(new PupilListModel(pupils, this));
    setView(list);

    // Columns exist only once the view has its model, so their widths come after setView.
    int column = 0;
    for (const int width : kColumnWidths)
        list->setColumnWidth(column++, width);
    // Measured before the last column stretches: 456 for the widths, plus the scroll bar.
    list->setMinimumWidth(list->horizontalHeader()->length() + list->verticalScrollBar()->sizeHint().width());
    list->horizontalHeader()->setStretchLastSection(true);
}

int PupilList::rowOfName(const QString& name) const
{
    // "A  B" splits into "A" and "B". For "A" alone the second part is empty and fits any last
    // name.
    const QString first = name.section(' ', 0, 0);
    const QString last = name.section(' ', 1).trimmed();
    for (int row = 0; row < m_pupils.size(); ++row) {
        if (m_pupils[row].text("FIRSTNAME").startsWith(first) && m_pupils[row].text("LASTNAME").startsWith(last))
            return row;
    }
    return -1;
}

} // namespace quillery::screening
