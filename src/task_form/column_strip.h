#pragma once

#include <QWidget>

#include <vector>

namespace quillery {

class PupilGrid;

/// The band directly above a grid, whose controls stand over the grid's columns.
class ColumnStrip : public QWidget {
    Q_OBJECT

public:
    ColumnStrip(PupilGrid* grid, int lineCount);

    int lineCount() const { return m_lineCount; }

    /// Puts `control` on a line, counted from the top, over the value columns `first` to `last`.
    void place(QWidget* control, int line, int first, int last);
    /// Puts `control` over the pupils' own columns, at the strip's full height.
    void placeLeading(QWidget* control);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QWidget* control;
        int firstLine;
        int lastLine;
        int firstSection;
        int lastSection;
    };

    void add(const Placement& placement);
    void arrange();

    PupilGrid* m_grid;
    int m_lineCount;
    std::vector<Placement> m_placements;
};

} // namespace quillery
