/*
 * Presents a calculation table to a view and lets its cells be edited in place. setTable replaces
 * the table as a whole, after which data reads from the model's own table and setData writes to
 * it. decimalsOf settles which columns hold numbers and with how many places, and both display and
 * entry follow it. The model's column numbers must therefore match the order of the table's
 * columns.
 */
#include "reports/calculation_model.h"

#include "foundation/theme.h"
#include "platform/decimals.h"
#include "reports/t_scores.h"

namespace quillery::reports {

CalculationModel::CalculationModel(QObject* parent) : QAbstractTableModel(parent), m_table(emptyCalTab()) {}

void CalculationModel::setTable(Table table, const QStringList& captions, bool hasScores)
{
    beginResetModel();
    m_table = std::move(table);
    m_hasScores = hasScores;
    // Captions fill the headings from FirstValueColumn on. A shorter list than before leaves the
    // later headings unchanged.
    for (int index = 0; index < captions.size(); ++index)
        m_headers[FirstValueColumn + index] = captions[index];
    endResetModel();
}

int CalculationModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_table.size();
}

int CalculationModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CalculationModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return textAt(index);
    case Qt::TextAlignmentRole:
        return (index.column() == NameColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter).toInt();
    // Marks rows of group 0. A null group is not equal to 0 and keeps the ordinary field colour.
    case Qt::BackgroundRole:
        return m_table[index.row()].integer(kGroupColumn) == 0 ? theme::kNotice : theme::kField;
    default:
        return {};
    }
}

QVariant CalculationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_headers.value(section) : QVariant();
}

Qt::ItemFlags CalculationModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool CalculationModel::setData(const QModelIndex& index, const QVariant& value, int /*role*/)
{
    QVariant entered = value;
    // In a number column, blank text clears the cell to null, and text that is no number is
    // refused before anything changes. Without places 7.6 is stored as 8; with four, 51.23456 as
    // 51.2346. The other columns take the value as entered.
    if (const auto decimals = decimalsOf(index.column())) {
        const auto number = toNumber(value);
        if (!number && !value.toString().trimmed().isEmpty())
            return false;
        entered = number ? roundedTo(*number, *decimals) : QVariant();
    }
    m_table[index.row()].set(m_table.columns()[index.column()], entered);
    emit dataChanged(index, index);
    return true;
}

std::optional<int> CalculationModel::decimalsOf(int column) const
{
    if (column == IdColumn || column == NameColumn || column == RemarkColumn)
        return std::nullopt;
    // With scores, the second and third value columns carry four places; the remaining number
    // columns are whole.
    return m_hasScores && (column == FirstValueColumn + 1 || column == FirstValueColumn + 2) ? 4 : 0;
}

QString CalculationModel::textAt(const QModelIndex& index) const
{
    const QVariant& value = m_table[index.row()].at(index.column());
    const auto decimals = decimalsOf(index.column());
    return decimals && !value.isNull() ? withDecimals(value.toDouble(), *decimals) : value.toString();
}

} // namespace quillery::reports
