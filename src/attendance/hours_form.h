#pragma once

#include "attendance/hours.h"
#include "task_form/task_form.h"

namespace quillery {
class ColumnLock;
class ColumnStrip;
class FillPanel;
class PupilGrid;
} // namespace quillery

namespace quillery::attendance {

class UnitBar;
struct Limits;

struct HoursVariant {
    QString name;
    FormLook look;
    QString registerForm;
    bool showsUnits = false;
};

/// The variant of that form name. An unknown name throws.
const HoursVariant& hoursVariant(const QString& name);

/// The form that keeps each pupil's full, attended and absent hours.
class HoursForm : public TaskForm {
    Q_OBJECT

public:
    HoursForm(const HoursVariant& variant, Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    void buildGrid();
    void buildTools();

    /// Shows the marks of `unit`, or without one the hours.
    void load(const QString& unit);
    void showLimits(const Limits& limits);
    void showUnitControls(const Limits& limits);
    void chooseUnit();

    void derive(HoursColumn target);
    void recalculate();
    void save();
    void revert();
    void editSubject();

    const HoursVariant& m_variant;
    QString m_unit; ///< Whose marks the grid holds; empty while it holds the hours.
    ColumnStrip* m_strip = nullptr;
    PupilGrid* m_grid = nullptr;
    ColumnLock* m_columnLock = nullptr;
    FillPanel* m_fillPanel = nullptr;
    Button* m_saveButton = nullptr;

    // Null unless the variant shows units.
    UnitBar* m_unitBar = nullptr;
    Button* m_sumButton = nullptr;
};

} // namespace quillery::attendance
