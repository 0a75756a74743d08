#pragma once

#include "marks/totals_store.h"
#include "task_form/task_form.h"

namespace quillery {
class ColumnLock;
class ColumnStrip;
class FillPanel;
class PupilGrid;
} // namespace quillery

namespace quillery::marks {

struct TotalsVariant {
    QString name;
    FormLook look;
    QString registerForm;
    bool copiesMarks = false; ///< Into another database.
};

/// The variant of that form name. An unknown name throws.
const TotalsVariant& totalsVariant(const QString& name);

/// The form on which the three parts become each pupil's total and grade.
class TotalsForm : public TaskForm {
    Q_OBJECT

public:
    TotalsForm(const TotalsVariant& variant, Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    void buildWorkArea();
    void placeRebuildButtons(ColumnStrip& strip);
    void buildTools();
    QWidgetList makePrintButtons();

    void load();
    void showColumns();

    void sumAndGrade();
    void rebuild(int column);
    void grade(PupilRow& row, std::optional<double> total) const;
    void save();
    void revert();
    void editSubject();

    const TotalsVariant& m_variant;
    std::optional<TotalsScheme> m_scheme;
    std::vector<std::array<Mark, kPartCount>> m_rebuiltParts; ///< In the order of the grid's rows.

    PupilGrid* m_grid = nullptr;
    ColumnLock* m_columnLock = nullptr;
    FillPanel* m_fillPanel = nullptr;
};

} // namespace quillery::marks
