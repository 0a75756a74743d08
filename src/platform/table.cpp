/*
 * Keeps rows of values that share one set of column names with their table. A name is looked up in
 * `ColumnNames`, and the index found picks the value in the row, so both lists must stay equally
 * long and in the same order. A change of columns swaps in a new name set instead of editing the
 * shared one, so rows copied earlier keep working.
 */
#include "platform/table.h"

#include "platform/error_guard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillery {

ColumnNames::ColumnNames(QStringList names) : m_names(std::move(names))
{
    // Runs backwards so that the first of two equal names is written last and wins: for `Code`,
    // `code` the key `code` gets 1, then 0.
    for (int index = static_cast<int>(m_names.size()) - 1; index >= 0; --index)
        m_indexes.insert(m_names[index].toLower(), index);
    // Most look-ups use the table's own spelling and then need no folding.
    for (const QString& name : std::as_const(m_names))
        m_indexes.insert(name, m_indexes.value(name.toLower()));
}

int ColumnNames::indexOf(const QString& name) const
{
    const auto found = m_indexes.constFind(name);
    return found != m_indexes.cend() ? *found : m_indexes.value(name.toLower(), -1);
}

Row::Row() : m_columns(std::make_shared<ColumnNames>(QStringList())) {}

Row::Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QStringList names;
    for (const auto& [name, value] : values) {
        names << name;
        m_values << value;
    }
    m_columns = std::make_shared<ColumnNames>(names);
}

Row::Row(std::shared_ptr<const ColumnNames> columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

std::optional<int> Row::integer(const QString& column) const
{
    return toInteger(value(column));
}

std::optional<double> Row::number(const QString& column) const
{
    return toNumber(value(column));
}

int Row::indexOf(const QString& column) const
{
    const int index = m_columns->indexOf(column);
    if (index < 0)
        throw Fault("Column is not found.", column);
    return index;
}

Table::Table(QStringList columns) : m_columns(std::make_shared<ColumnNames>(std::move(columns))) {}

Table Table::of(const Row& row)
{
    Table table;
    table.m_columns = row.m_columns;
    table.m_rows.push_back(row);
    return table;
}

Row& Table::append(QVariantList values)
{
    // Pads with invalid values, and also cuts off values beyond the last column. The reference
    // returned holds only until the next append.
    values.resize(columns().size());
    return m_rows.emplace_back(Row(m_columns, std::move(values)));
}

void Table::addColumns(const QStringList& names)
{
    m_columns = std::make_shared<ColumnNames>(columns() + names);
    for (Row& row : m_rows) {
        row.m_columns = m_columns;
        row.m_values.resize(columns().size());
    }
}

void Table::removeColumns(const QStringList& names)
{
    QStringList kept = columns();
    // From the back, so that a removal does not shift the indexes still to be visited.
    for (qsizetype index = kept.size() - 1; index >= 0; --index) {
        if (!names.contains(kept[index], Qt::CaseInsensitive))
            continue;
        kept.removeAt(index);
        for (Row& row : m_rows)
            row.m_values.removeAt(index);
    }
    m_columns = std::make_shared<ColumnNames>(kept);
    for (Row& row : m_rows)
        row.m_columns = m_columns;
}

std::optional<double> toNumber(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // A typed null may convert to 0, and the text `nan` or `inf` to a double, so success of the
    // conversion is not enough.
    if (value.isNull() || !isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> toInteger(const QVariant& value)
{
    const auto number = toNumber(value);
    if (!number)
        return std::nullopt;
    // Clamped before rounding, as the cast could not hold more: 3e9 gives 2147483647. Halves round
    // away from zero, so 2.5 gives 3 and -2.5 gives -3.
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(*number, -limit, limit)));
}

} // namespace quillery
