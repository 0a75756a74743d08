#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace quillery {

/// The column names of a table, matched without regard to case. Of two equal names the first counts.
class ColumnNames {
public:
    explicit ColumnNames(QStringList names);

    const QStringList& names() const { return m_names; }
    /// -1 when there is no such column.
    int indexOf(const QString& name) const;

private:
    QStringList m_names;
    QHash<QString, int> m_indexes;
};

/// One row of named values; a null is an invalid QVariant. Cheap to copy, and it outlives its table.
/// Naming a column that the row lacks throws, so that a slip is never read as "not entered".
class Row {
public:
    Row();
    Row(std::initializer_list<std::pair<QString, QVariant>> values);

    const QStringList& columns() const { return m_columns->names(); }
    bool has(const QString& column) const { return m_columns->indexOf(column) >= 0; }

    const QVariant& at(int index) const { return m_values.at(index); }
    const QVariant& value(const QString& column) const { return m_values.at(indexOf(column)); }
    bool isNull(const QString& column) const { return value(column).isNull(); }

    /// The text as stored; empty for null.
    QString text(const QString& column) const { return value(column).toString(); }
    /// Rounded to a whole number; empty for null and for a text that is no number.
    std::optional<int> integer(const QString& column) const;
    std::optional<double> number(const QString& column) const;

    void set(const QString& column, QVariant value) { m_values[indexOf(column)] = std::move(value); }

private:
    friend class Table;
    Row(std::shared_ptr<const ColumnNames> columns, QVariantList values);
    int indexOf(const QString& column) const;

    std::shared_ptr<const ColumnNames> m_columns;
    QVariantList m_values;
};

/// Rows with named columns: the result of a query, or the feed of a report.
class Table {
public:
    explicit Table(QStringList columns = {});
    /// A table of this one row.
    static Table of(const Row& row);

    const QStringList& columns() const { return m_columns->names(); }
    bool has(const QString& column) const { return m_columns->indexOf(column) >= 0; }

    bool isEmpty() const { return m_rows.empty(); }
    int size() const { return static_cast<int>(m_rows.size()); }
    const Row& operator[](int row) const { return m_rows.at(row); }
    Row& operator[](int row) { return m_rows.at(row); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }

    /// Adds a row; the columns after the given values are null.
    Row& append(QVariantList values = {});
    /// Adds columns that are null in every row.
    void addColumns(const QStringList& names);
    /// Removes those of the named columns that the table has.
    void removeColumns(const QStringList& names);

private:
    std::shared_ptr<const ColumnNames> m_columns;
    std::vector<Row> m_rows;
};

/// The value to bind or to put into a row: null when empty.
template <typename T>
QVariant toVariant(const std::optional<T>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<double> toNumber(const QVariant& value);
std::optional<int> toInteger(const QVariant& value);

} // namespace quillery
