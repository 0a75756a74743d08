#pragma once

#include "marks/part.h"
#include "marks/part_marks_variants.h"
#include "task_form/task_form.h"

class QCheckBox;
class QComboBox;

namespace quillery {
class PupilGrid;
namespace answer_sheets {
class AnswerPanel;
}
} // namespace quillery

namespace quillery::exchange {
class SpreadsheetTools;
}

namespace quillery::marks {

/// The form on which one part's marks are entered by sub-part, summed and saved: a unit, a test, the midterm or the
/// final.
class PartMarksForm : public TaskForm {
    Q_OBJECT

public:
    PartMarksForm(const PartMarksVariant& variant, Session& session, QWidget* parent);

protected:
    void setUp() override;
    QString pupilLine(const Pupil& pupil, const Row& card) const override;

private:
    void buildWorkArea();
    QWidget* makePartBar();
    void buildTools();
    QWidgetList makePrintButtons();

    QString title() const;
    void showEnglishIdentity();
    /// Fills the chooser from the subject's row. The chosen part stays chosen if it is still offered.
    void listParts();
    /// Null while none is chosen.
    const Part* chosenPart() const;

    void load();
    void showPart(std::vector<PupilRow> rows);
    void showOpenColumn(int column);
    void failToReadScheme(const Error& error);
    void reloadAndOfferParts();

    void sum();
    void save();
    void revert();
    void editSubject();
    void loadCsv();

    const PartMarksVariant& m_variant;
    std::vector<Part> m_parts;
    PartScheme m_scheme; ///< Of the loaded part.

    QComboBox* m_partChooser = nullptr;
    QLabel* m_partLabel = nullptr;
    QLabel* m_openColumnLabel = nullptr;
    QCheckBox* m_absenceFlag = nullptr;
    PupilGrid* m_grid = nullptr;
    ColumnLock* m_columnLock = nullptr;
    FillPanel* m_fillPanel = nullptr;
    answer_sheets::AnswerPanel* m_answerPanel = nullptr;
    Button* m_sumButton = nullptr;
    Button* m_saveButton = nullptr;
    exchange::SpreadsheetTools* m_spreadsheetTools = nullptr; ///< The English form has none.
};

} // namespace quillery::marks
