#pragma once

#include "platform/table.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace quillery {
class ColumnStrip;
struct RecordKey;
} // namespace quillery

namespace quillery::attendance {

/// The line of the earlier hours summary from which a unit's marks can be shown in place of the hours.
class UnitBar : public QWidget {
    Q_OBJECT

public:
    explicit UnitBar(const RecordKey& key);

    /// The three hours, of which none leads anywhere. The list is locked.
    void listHours();
    /// The units that have a full mark in `subject`. The list is open when there is one.
    void listUnits(const Row& subject);
    /// Such as `UM03`; empty when the choice is no unit.
    QString chosenUnit() const;
    /// Without such a unit in the list nothing is chosen.
    void setChosenUnit(const QString& unit);

    void setTakesAbsence(bool takes);
    void lock();
    /// Opens the list and gives it the focus.
    void offer();

signals:
    void unitChosen();

private:
    QComboBox* m_units;
    QCheckBox* m_absenceFlag;
};

/// Puts the buttons of the sub-parts after the first `columnCount`, and of the unit's total, over the remarks. The grid
/// has no columns for them to open.
void placeSpareColumnButtons(ColumnStrip& strip, int columnCount);

} // namespace quillery::attendance
