#pragma once

#include "exchange/mark_sheet.h"
#include "platform/message.h"

#include <QWidget>

#include <vector>

class QLineEdit;

namespace quillery {
class Form;
class PupilGrid;
} // namespace quillery

namespace quillery::exchange {

/// The tools that move a form's grid out to a spreadsheet file and back. An import changes only the grid; the form's
/// own save stores it.
class SpreadsheetTools : public QWidget {
    Q_OBJECT

public:
    /// Several grids are the pages of one list. A form with parts names its sheet later, through `setSheet`.
    SpreadsheetTools(Form& form, std::vector<PupilGrid*> grids, const QString& sheetName = {});

    /// Proposes the file of that sheet; no file for an empty name. `part` goes into the sheet's title.
    void setSheet(const QString& name, const QString& part = {});

private:
    QString proposedPath() const;
    QString path() const;
    QString title() const;
    std::vector<PupilModel*> pages() const;

    void exportMarks();
    bool mayWrite(const QString& target);
    void importMarks();
    void finish(const Message& message);

    Form& m_form;
    std::vector<PupilGrid*> m_grids;
    QString m_sheetName;
    QString m_part;
    QLineEdit* m_pathBox;
};

} // namespace quillery::exchange
