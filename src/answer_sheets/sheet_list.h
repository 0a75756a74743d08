#pragma once

#include "answer_sheets/scoring.h"

#include <QTableView>

namespace quillery::answer_sheets {

class SheetModel;

/// The panel's read-only grid of scored sheets, coloured by group.
class SheetList : public QTableView {
    Q_OBJECT

public:
    SheetList(const QStringList& headers, int rowHeight);

    /// Replaces the rows and goes to the first.
    void setSheets(std::vector<Sheet> sheets);

private:
    SheetModel* m_model;
};

} // namespace quillery::answer_sheets
