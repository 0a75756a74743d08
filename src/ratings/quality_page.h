#pragma once

#include "ratings/characteristics.h"
#include "task_form/fill_panel.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;

namespace quillery {
class Button;
class ColumnStrip;
} // namespace quillery

namespace quillery::ratings {

/// One page of the characteristics form: four characteristics in a grid, each under the button that derives its level.
class QualityPage : public QWidget {
    Q_OBJECT

public:
    QualityPage(int page, int rowHeight);

    PupilGrid& grid() const { return *m_grid; }
    /// The grid's column of that name, if it stands on this page.
    std::optional<int> columnNamed(const QString& name) const;
    std::vector<FillTarget> fillTargets() const;

    /// Replaces the rows, and opens the columns and buttons that `subject` assesses.
    void load(std::vector<PupilRow> rows, const Row& subject);
    /// Puts the cursor into the first open column.
    void enterGrid();
    /// Sets one column of every row to the level that `levelOf` gives for the row's index.
    void derive(int column, const std::function<QString(int row)>& levelOf);

signals:
    /// The button over the overall level, which needs both pages.
    void overallWanted(int column);

private:
    struct Group {
        int characteristic;
        QCheckBox* flag;
        Button* button;
    };

    void addGroup(ColumnStrip& strip, int firstColumn, int levelColumn);
    void addOverallButton(ColumnStrip& strip, int column);

    int m_page;
    const std::vector<QualityColumn>& m_columns;
    PupilGrid* m_grid;
    std::vector<Group> m_groups;
};

} // namespace quillery::ratings
