/*
 * Holds the rows and value columns of a pupil grid and answers the view's questions about text,
 * colour, font and alignment. Rows are replaced by setRows() and changed through editRow() or
 * editRows(), which announce the change to the view. Sections and value columns are numbered
 * apart, and columnAt() and sectionOf() convert between them. Colour and bold type follow from
 * comparing each row with its shadows, so they need no upkeep of their own.
 */
#include "task_form/pupil_model.h"

#include "foundation/theme.h"
#include "task_form/grid_palette.h"

#include <algorithm>

namespace quillery {

namespace {

/// A room or seat number right-aligned in two places (" 2", "10"), as the school's lists write it.
QString twoPlaces(const std::optional<int>& number)
{
    return number ? QStringLiteral("%1").arg(*number, 2) : QString();
}

Qt::Alignment alignmentOf(int section, bool isRemark)
{
    if (section == PupilModel::NameSection || isRemark)
        return Qt::AlignLeft | Qt::AlignVCenter;
    // So that the units of rooms and seats stand under one another.
    if (section == PupilModel::RoomSection || section == PupilModel::OrdinalSection)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

} // namespace

PupilModel::PupilModel(GridHeaders headers, std::vector<ValueColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_columns(std::move(columns))
{
}

void PupilModel::setRows(std::vector<PupilRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_rowsById.clear();
    // Runs backwards because a later insert replaces an earlier one. If rows 2 and 5 share an ID,
    // 5 goes in first and 2 takes its place, so rowOf() finds the first.
    for (int row = rowCount() - 1; row >= 0; --row)
        m_rowsById.insert(m_rows[row].pupil.ID, row);
    // New rows start without ticking, so setTickable(true) has to come after this call.
    m_tickable = false;
    endResetModel();
}

std::optional<int> PupilModel::rowOf(const QString& id) const
{
    const auto found = m_rowsById.constFind(id);
    return found == m_rowsById.cend() ? std::nullopt : std::optional(*found);
}

int PupilModel::changedRowCount() const
{
    return static_cast<int>(std::ranges::count_if(m_rows, [](const PupilRow& row) { return row.isChanged(); }));
}

void PupilModel::editRow(int row, const std::function<void(PupilRow&)>& edit)
{
    edit(m_rows.at(row));
    // The whole row is announced, because one changed value can recolour its other cells too. An
    // edit must leave the pupil's ID alone, as the index by ID is built only in setRows().
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void PupilModel::editRows(const std::function<void(PupilRow&)>& edit)
{
    std::ranges::for_each(m_rows, edit);
    repaintAll();
}

void PupilModel::setValueColumn(int column, ValueColumn description)
{
    m_columns.at(column) = std::move(description);
    emit headerDataChanged(Qt::Horizontal, sectionOf(column), sectionOf(column));
    repaintAll();
}

void PupilModel::setAccess(int column, ValueColumn::Access access)
{
    // Nothing is announced, since data() does not depend on the access.
    m_columns.at(column).access = access;
}

void PupilModel::setHighlighted(int column, bool highlighted)
{
    m_columns.at(column).highlighted = highlighted;
    repaintAll();
}

void PupilModel::setTickable(bool tickable)
{
    m_tickable = tickable;
    repaintAll();
}

std::optional<int> PupilModel::columnAt(int section) const
{
    // With ten value columns, section 5 is column 0 and section 14 is column 9. Section 15, the
    // remark, gives nothing, as do the five leading sections.
    const int column = section - FirstValueSection;
    return column >= 0 && column < valueColumnCount() ? std::optional(column) : std::nullopt;
}

int PupilModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows; the same holds for its
    // columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PupilModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sectionOf(valueColumnCount()) + (hasRemark() ? 1 : 0);
}

QVariant PupilModel::data(const QModelIndex& index, int role) const
{
    const PupilRow& row = m_rows.at(index.row());
    const int section = index.column();
    const auto column = columnAt(section);
    const bool isRemark = section == sectionOf(valueColumnCount());
    switch (role) {
    case Qt::DisplayRole:
        return textAt(row, section);
    case Qt::ToolTipRole:
        // Qt shows a tooltip that looks like markup as rich text, so the text is escaped to appear
        // as it was written.
        return section == NameSection || isRemark ? textAt(row, section).toHtmlEscaped() : QVariant();
    case Qt::CheckStateRole:
        return section == TickSection ? QVariant(row.CHKIT ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        return colourAt(row, section);
    case Qt::FontRole:
        // Bold marks what a save would write, so a value typed back to its stored state loses it
        // again.
        return column && row.isChanged(*column) ? theme::font(theme::Text::Strong) : QVariant();
    case Qt::TextAlignmentRole:
        return alignmentOf(section, isRemark).toInt();
    default:
        return {};
    }
}

QVariant PupilModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (const auto column = columnAt(section))
        return m_columns[*column].header;
    const QStringList leading{m_headers.tick, m_headers.id, m_headers.name, m_headers.room, m_headers.ordinal};
    // Value columns have been dealt with above, so the only section past the five leading ones is
    // the remark, which gets the default.
    return leading.value(section, m_headers.remark);
}

QString PupilModel::textAt(const PupilRow& row, int section) const
{
    switch (section) {
    case TickSection:
        return {};
    case IdSection:
        return row.pupil.ID;
    case NameSection:
        return row.pupil.NameX;
    case RoomSection:
        return twoPlaces(row.pupil.Room);
    case OrdinalSection:
        return twoPlaces(row.pupil.Ordinal);
    default:
        const auto column = columnAt(section);
        // Each row must carry a value for every value column, since at() throws for one that is
        // absent.
        return column ? row.values.at(*column).text() : row.Remark;
    }
}

QColor PupilModel::colourAt(const PupilRow& row, int section) const
{
    // The first match wins: a colour rule for rows, then the highlight, then a change, then the
    // column's own colour, and last whether it is usable. A changed cell in a highlighted column
    // therefore shows the highlight.
    if (m_rowColour)
        return m_rowColour(row);
    const bool changed = m_coloursChangedRows && section != TickSection && row.isChanged();
    const auto column = columnAt(section);
    if (!column)
        return changed ? grid_palette::kChanged : grid_palette::kUnchanged;
    if (m_columns[*column].highlighted)
        return grid_palette::kOpen;
    if (changed)
        return grid_palette::kChangedValue;
    if (m_columns[*column].colour.isValid())
        return m_columns[*column].colour;
    return m_columns[*column].usable ? grid_palette::kUnchanged : grid_palette::kUnusable;
}

void PupilModel::repaintAll()
{
    // Without rows there is no last cell, and the range would end in an invalid index.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace quillery
