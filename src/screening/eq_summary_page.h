#pragma once

#include "screening/eq_store.h"

#include <QWidget>

class QGridLayout;
class QLabel;

namespace quillery {
class NumberBox;
}

namespace quillery::screening {

/// A pupil's EQ figures before and after, with their bands and their change. All of them can be typed over.
class EqSummaryPage : public QWidget {
    Q_OBJECT

public:
    explicit EqSummaryPage(QWidget* saveButton);

    void showNames(const Table& tabeq);

    /// An empty box counts as 0.
    EqFigures figures(EqColumn column) const;
    /// Leaves the bands as they are.
    void showScores(const EqScores& scores);
    /// With the bands of the fixed cut-offs.
    void showStored(const StoredEq& stored);
    /// Bands the figures by the record's own norms, which may differ from the fixed cut-offs.
    void showBandsByNorms(const Table& tabeq);

private:
    void addRowHeadings(QGridLayout& grid);
    void addColumn(QGridLayout& grid, EqColumn column);

    template <typename Control>
    using PerCell = std::array<Control*, kEqCellCount>;

    PerCell<QLabel> m_names{};
    std::array<PerCell<NumberBox>, kEqColumns.size()> m_boxes{};
    std::array<PerCell<QLabel>, 2> m_bands{}; ///< The change has none.
};

} // namespace quillery::screening
