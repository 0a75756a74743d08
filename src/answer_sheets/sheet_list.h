#pragma once

#include "answer_sheets/scoring.h"

#include <QTableView>

namespace quillery::answer_sheets {

class SheetModel;

/// The panel's read-only grid of scored sheets, coloured by group.
class SheetList : public QTableView {
    Q_OBJECT

public:
    /// It takes the type and the row height of `markGrid`, in whose place it stands.
    SheetList(const QStringList& headers, const QTableView& markGrid);

    /// Replaces the rows and goes to the first.
    void setSheets(std::vector<Sheet> sheets);

private:
    SheetModel* m_model;
};

} // namespace quillery::answer_sheets
