#pragma once

#include "exchange/grade_list_store.h"

#include <QAbstractTableModel>

namespace quillery::exchange {

/// The pupils' results, for viewing only. A pupil who has no final grade yet, or did not pass an activity, stands out.
class GradeListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Section { Tick, Id, Name, Room, Ordinal, Total, Grade, Quality, Literacy, Number, SectionCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<PupilGrades> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<PupilGrades> m_rows;
};

} // namespace quillery::exchange
