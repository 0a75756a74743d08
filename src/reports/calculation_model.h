#pragma once

#include "platform/table.h"

#include <QAbstractTableModel>

namespace quillery::reports {

/// `CalTab` in a grid. Every cell can be edited, for the print and the spreadsheet; nothing is computed from an edit.
class CalculationModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NumberColumn,
        IdColumn,
        NameColumn,
        FirstValueColumn,
        RemarkColumn = FirstValueColumn + 6,
        ColumnCount
    };

    explicit CalculationModel(QObject* parent);

    const Table& table() const { return m_table; }
    /// `captions` head the first value columns, and the others keep theirs. With `hasScores`, the second and the third
    /// value column hold four decimals.
    void setTable(Table table, const QStringList& captions, bool hasScores);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A column of numbers refuses any other text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    /// Empty for a column of texts.
    std::optional<int> decimalsOf(int column) const;
    QString textAt(const QModelIndex& index) const;

    Table m_table;
    QStringList m_headers{"ลำดับ", "หมายเลข", "ชื่อ-นามสกุล", "1", "2", "3", "4", "5", "6", "Comment"};
    bool m_hasScores = false;
};

} // namespace quillery::reports
