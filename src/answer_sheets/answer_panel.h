#pragma once

#include "answer_sheets/item_print.h"
#include "answer_sheets/panel_texts.h"
#include "answer_sheets/scoring.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quillery {
class PupilGrid;
class Row;
} // namespace quillery

namespace quillery::answer_sheets {

class SheetList;
class TestFields;

/// The column of a mark form that is open for entry.
struct MarkColumn {
    int index = 0;    ///< Among the grid's value columns.
    QString testName; ///< Such as "UM03_2".
    int fullMark = 0;
    AnalysisHeaders headers;

    /// What the test's files are called, without their endings.
    QString baseName() const { return headers.subjectCode + '_' + testName; }
};

/// The panel `AnsContainer`, which scores the answer sheets of a multiple-choice test into a mark column and analyses
/// the test. While it is shown it stands in the place of the mark grid. The marks go into the grid alone: saving them
/// is the form's work.
class AnswerPanel : public QWidget {
    Q_OBJECT

public:
    AnswerPanel(Form& form, PupilGrid& grid, const PanelTexts& texts);

    // The form gives these two their places.

    /// `AnswerSheet`, which opens the panel on the open column's answer file.
    QPushButton* openButton() const { return m_openButton; }
    /// `AnswerSheetZ`, which first makes that file from the scanner's.
    QPushButton* makeScannerButton();

    /// Called whenever the form opens a column, or locks them all.
    void setOpenColumn(std::optional<MarkColumn> column);

protected:
    void leaveEvent(QEvent* event) override;

private:
    QLayout* makeActions(const PanelTexts& texts);

    /// The panel stays while the form goes on to other columns and parts, which have other files and full marks.
    bool showsOpenColumn() const;
    TestFile fileOf(const MarkColumn& column, const QString& ending) const;
    TestFile answerFile() const;
    bool checkExists(const TestFile& file);
    /// The open column's file with that ending, when it is there and the teacher wants to go on with it.
    std::optional<TestFile> offerFile(const QString& ending);

    void convert();
    void open();
    void showEmpty();
    void setUpAfresh(const KeyRow& keyRow);
    void readBack(const Row& summary);
    void dismiss();

    void score();
    void enterMarks(const std::vector<Sheet>& sheets);
    void edit();

    void analyse();
    bool clearStored(const QString& testName);
    bool checkWritten(const Status& written);

    Form& m_form;
    PupilGrid& m_grid;
    std::optional<MarkColumn> m_openColumn;
    MarkColumn m_shownColumn; ///< The one that the panel was opened for.

    QPushButton* m_openButton;
    QLabel* m_pathLabel;
    QPushButton* m_exitButton;
    TestFields* m_fields;
    SheetList* m_list;
    QLabel* m_rowLabel;
    QPushButton* m_scoreButton = nullptr;
    QPushButton* m_analyseButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QCheckBox* m_clearMarksBox = nullptr;
    QCheckBox* m_clearAnalysisBox = nullptr;
};

} // namespace quillery::answer_sheets
