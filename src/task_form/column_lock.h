#pragma once

#include "foundation/controls/buttons.h"

#include <optional>
#include <vector>

class QLabel;

namespace quillery {

class ColumnStrip;
class PupilGrid;

struct ColumnLockTexts {
    /// The last column is computed, and is typed into only on request: first `lblSumX`, then its button `OColS`.
    struct Computed {
        ButtonFace request;
        QString toolTip = "กรอกรวม";
    };

    QStringList captions; ///< `lblSub1` and on, one for each ordinary column.
    QString toolTip = "กรอกรายการ %1";
    std::optional<Computed> computed;
};

/// The buttons `OCol1` and on, which open one value column of a grid at a time, so that no mark lands in a neighbour.
class ColumnLock : public QObject {
    Q_OBJECT

public:
    /// Builds a caption and a button over each column, on the last two lines of `strip`.
    ColumnLock(PupilGrid* grid, ColumnStrip* strip, const ColumnLockTexts& texts);

    /// After a load: locks every column. From now on a button works when the grid says that its column is usable.
    void reset();
    /// As before the first load: no button works.
    void clear();

    /// The column last opened since the load.
    std::optional<int> openColumn() const { return m_open; }
    /// Puts the focus where the way into the first usable column begins.
    void focusFirst();

signals:
    void opened(int column);

private:
    void addButton(ColumnStrip& strip, const QString& name, const QString& toolTip);
    bool isUsable(int column) const;
    bool isComputed(int column) const;
    void open(int column);
    void requestComputed();
    void refresh();

    PupilGrid* m_grid;
    std::vector<QLabel*> m_captions;
    std::vector<Button*> m_buttons;
    Button* m_requestButton = nullptr;
    bool m_loaded = false;
    std::optional<int> m_open;
};

} // namespace quillery
