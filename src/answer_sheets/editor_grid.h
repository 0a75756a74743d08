#pragma once

#include "answer_sheets/editable_sheet.h"

#include <QTableView>

#include <vector>

namespace quillery::answer_sheets {

class EditorModel;

/// The grid of the answer-sheet editor. An answer is one key: typing it replaces the cell and moves on to the next, so
/// that a whole sheet is typed in one go.
class EditorGrid : public QTableView {
    Q_OBJECT

public:
    /// The cells past `answerWidth` are greyed, since they are not written.
    explicit EditorGrid(int answerWidth);

    void setSheets(std::vector<EditableSheet> sheets);
    /// With the cell that is still being typed into.
    const std::vector<EditableSheet>& sheets();
    /// Appends an empty sheet and goes to its ID.
    void addSheet();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void takeEntry();
    void step(CursorAction direction);

    EditorModel* m_model;
};

} // namespace quillery::answer_sheets
