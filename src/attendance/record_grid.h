#pragma once

#include "attendance/absence.h"

#include <QTableView>

#include <vector>

namespace quillery::attendance {

class RecordModel;

/// `GridY`: one pupil's absence records. The highlighted one is the chosen one; the arrows alone choose nothing.
class RecordGrid : public QTableView {
    Q_OBJECT

public:
    explicit RecordGrid(int rowHeight);

    /// None of them is chosen.
    void setRecords(std::vector<AbsenceRecord> records);
    std::optional<AbsenceRecord> chosenRecord() const;

signals:
    /// By a click, or by Enter.
    void recordChosen();

private:
    void choose(const QModelIndex& cell);

    RecordModel* m_model;
};

} // namespace quillery::attendance
