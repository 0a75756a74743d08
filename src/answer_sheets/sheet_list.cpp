/*
 * Presents a list of scored sheets as table rows, tinted by the group of each sheet. The view
 * keeps one small read-only model, and new results replace its whole list instead of changing
 * single rows. The view then asks the model for text, tint and alignment cell by cell as it
 * paints.
 */
#include "answer_sheets/sheet_list.h"

#include "foundation/theme.h"
#include "task_form/pupil_grid.h"

#include <QHeaderView>

namespace quillery::answer_sheets {

namespace {

// This order is shared by the headers passed in and by the values array in data(), so a new
// section must go into all three at the same place.
enum Section { NumberSection, IdSection, AnswersSection, MarkSection, RankSection, GroupSection };

constexpr QColor kUpperGroup{214, 245, 220};
constexpr QColor kLowerGroup{255, 226, 222};

} // namespace

class SheetModel : public QAbstractTableModel {
public:
    SheetModel(QStringList headers, QObject* parent) : QAbstractTableModel(parent), m_headers(std::move(headers)) {}

    void setSheets(std::vector<Sheet> sheets)
    {
        // The reset tells the view that its old indexes are void, since the new list may have a
        // different length.
        beginResetModel();
        m_sheets = std::move(sheets);
        endResetModel();
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(m_sheets.size()); }
    int columnCount(const QModelIndex& /*parent*/) const override { return GroupSection + 1; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_headers.at(section) : QVariant();
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        const Sheet& sheet = m_sheets.at(cell.row());
        if (role == Qt::DisplayRole) {
            const QVariant values[] = {sheet.number, sheet.id.left(kIdLength),     sheet.answers, sheet.mark,
                                       sheet.rank,   static_cast<int>(sheet.group)};
            return values[cell.column()].toString();
        }
        // Sheets of neither group get the ordinary field colour.
        if (role == Qt::BackgroundRole)
            return sheet.group == Group::Upper   ? kUpperGroup
                   : sheet.group == Group::Lower ? kLowerGroup
                                                 : theme::kField;
        if (role == Qt::TextAlignmentRole && cell.column() != AnswersSection)
            return Qt::AlignCenter;
        return {};
    }

private:
    QStringList m_headers;
    std::vector<Sheet> m_sheets;
};

SheetList::SheetList(const QStringList& headers, int rowHeight) : m_model(new SheetModel(headers, this))
{
    setObjectName("Grid1");
    setModel(m_model);
    dressGrid(*this, rowHeight);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setDefaultSectionSize(72);
    // A section must exist before its mode can be set, so this has to follow setModel().
    horizontalHeader()->setSectionResizeMode(AnswersSection, QHeaderView::Stretch);
}

void SheetList::setSheets(std::vector<Sheet> sheets)
{
    m_model->setSheets(std::move(sheets));
    scrollToTop();
}

} // namespace quillery::answer_sheets
