#pragma once

#include "task_form/pupil_row.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quillery {

class PupilGrid;

struct FillTexts {
    QString targetCaption = "เลือกหน่วยการเรียนรู้ย่อย";
    QString valueCaption = "คะแนนที่ได้";
    QString roomsCaption = "เลือกห้อง";
    QString replace = "ทับ";
    QString show = "กรอกคะแนนซ้ำ";
    QString tickAll = "เลือกทั้งหมด";
    QString tickNone = "ยกเลิกทั้งหมด";
    QString store = "จัดเก็บ";
    QString close = "ปิดกรอกคะแนนซ้ำ";
};

/// An entry of the panel's column list.
struct FillTarget {
    QString entry;
    int column = 0;
    int maximum = 0; ///< For numbers.
};

/// The names of the buttons of rooms 1 to `count`, which is at most 40.
QStringList roomButtonNames(int count = 40);

/// The panel `CopyContainer`, which gives one value to many pupils: they are ticked by room, all at once or in the
/// grid. It changes the grid alone. A subclass brings the kind of value.
class FillPanel : public QWidget {
    Q_OBJECT

public:
    /// `CopyShow`, which opens the panel and is hidden while it is open. The form gives it its place.
    QPushButton* showButton() const { return m_showButton; }

    /// Sets the grid to tick and fill, and the columns to offer. None is chosen.
    void setTargets(PupilGrid* grid, std::vector<FillTarget> targets);
    /// As `setTargets`, but the chosen entry stays chosen when it is still offered.
    void renewTargets(PupilGrid* grid, std::vector<FillTarget> targets);
    /// Whether single pupils can be ticked in the grid while the panel is open.
    void setTicksInGrid(bool ticks) { m_ticksInGrid = ticks; }
    /// Null while no column is chosen.
    const FillTarget* target() const;
    void dismiss();

signals:
    /// The panel is about to open; there is still time to set other targets.
    void opening();
    void dismissed();

protected:
    /// `valueBox` becomes the panel's own.
    FillPanel(const FillTexts& texts, const QStringList& roomNames, QWidget* valueBox);

    /// Called whenever the panel opens.
    virtual void resetValue() = 0;
    /// The store button.
    virtual void store() = 0;
    /// The teacher chose another column.
    virtual void targetChosen() {}
    /// What the caption of the value tells of the chosen column, as its tool tip.
    virtual QString targetTip() const { return {}; }

    PupilGrid& grid() const { return *m_grid; }
    /// Writes `value` into the chosen column of the ticked rows; with "replace" off, only where the cell `isVacant`.
    void fill(const Cell& value, const std::function<bool(const Cell&)>& isVacant);

private:
    QLayout* makeRoomButtons(const FillTexts& texts, const QStringList& names);
    QLayout* makeValueRow(const FillTexts& texts, QWidget* valueBox);
    void open();
    void cancel();
    void tickRoom(int room);
    void tickAll(bool ticked);
    void showTarget();

    PupilGrid* m_grid = nullptr;
    std::vector<FillTarget> m_targets;
    QPushButton* m_showButton;
    QComboBox* m_targetChooser;
    QLabel* m_valueCaption;
    QCheckBox* m_replaceBox;
    bool m_ticksInGrid = true;
};

} // namespace quillery
