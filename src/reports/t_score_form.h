#pragma once

#include "foundation/controls/buttons.h"
#include "foundation/form.h"
#include "reports/t_scores.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace quillery::reports {

class CalculationModel;

/// Works out the t test and the T-scores of the subject, stores their figures, and prints or saves their table.
class TScoreForm : public Form {
    Q_OBJECT

public:
    TScoreForm(Session& session, QWidget* parent);

    /// What goes with one kind of calculation.
    struct Mode;

private:
    QLayout* buildHeader();
    QWidget* buildGrid();
    QWidget* buildTools();
    QLayout* buildComparisonBoxes();
    Button* makeCalculationButton(const QString& name, const ButtonFace& face, void (TScoreForm::*calculate)());

    void runTTest();
    void runTestScores();
    void runYearScores();
    /// Empty after the teacher has been told why.
    std::optional<Table> readEarlierYear(const RecordKey& key);
    /// Closes the form when the read has failed.
    std::optional<Table> pupilsOf(Result<Table> read);
    /// An empty `calculation` is one that was refused.
    void present(const Mode& mode, const std::optional<Calculation>& calculation);
    void setMode(const Mode* mode);

    void print();
    void save();

    CalculationModel* m_model;
    QTableView* m_grid = nullptr;
    QLabel* m_calculationName = nullptr;
    Button* m_printButton = nullptr;
    /// The boxes that name the record to compare with, and the field of its key that each fills.
    QList<std::pair<QLineEdit*, QString RecordKey::*>> m_comparisonBoxes;
    const Mode* m_mode = nullptr; ///< Of the table in the grid; null while there is none.
};

} // namespace quillery::reports
