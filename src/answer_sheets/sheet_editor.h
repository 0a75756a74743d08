#pragma once

#include "answer_sheets/answer_file.h"
#include "foundation/form.h"

namespace quillery::answer_sheets {

class EditorGrid;

/// The form on which the IDs and answers of an answer file are corrected, and sheets added.
class SheetEditor : public Form {
    Q_OBJECT

public:
    /// `areEditable` must hold for the columns.
    SheetEditor(TestFile file, const AnswerColumns& columns, Session& session, QWidget* parent);

protected:
    void setUp() override;

private:
    QLayout* makeHeader();
    void save();

    TestFile m_file;
    AnswerColumns m_columns;
    EditorGrid* m_grid;
};

} // namespace quillery::answer_sheets
