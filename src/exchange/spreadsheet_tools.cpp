/*
 * Moves the marks between a form's grids and a spreadsheet file whose path stands in an editable
 * box. `setSheet` chooses the layout and proposes a path, and both buttons then work with what
 * `path` makes of the box. An export fills a template and saves it under the target's name; an
 * import reads the file into the grids' models. Expected obstacles, such as a missing file, are
 * told to the user, while a failure to open or save is thrown as a `Fault` to the guard that
 * `onClick` puts around each action.
 */
#include "exchange/spreadsheet_tools.h"

#include "exchange/messages.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "platform/spreadsheet/worksheet.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace quillery::exchange {

namespace {

QString inSheetFolder(const Session& session, const QString& fileName)
{
    return pathIn(session.ProgPath, {"DataBase", fileName});
}

/// The path with its file's name spelled as an existing file spells it, whatever the case.
QString asOnDisk(const QString& path)
{
    return pathIn(folderOf(path), {QFileInfo(path).fileName()});
}

/// Also when the path leads there by a link, by ".." or in other letters.
bool isTemplate(const Session& session, const QString& path)
{
    const QString file = QFileInfo(asOnDisk(path)).canonicalFilePath();
    // The canonical path of a file that doesn't exist is empty. Without the first test, a new
    // target would match a template that is missing, as both would be empty.
    return !file.isEmpty()
           && std::ranges::any_of(QStringList{kMarksTemplate, kQualityTemplate}, [&](const QString& name) {
                  return QFileInfo(inSheetFolder(session, name)).canonicalFilePath() == file;
              });
}

// Turns a failed opening into a `Fault`, so callers can use the worksheet without a check of their
// own.
Worksheet openWorksheet(const QString& path)
{
    auto worksheet = Worksheet::open(path, kWorksheetName);
    if (!worksheet)
        throw Fault(worksheet.error());
    return *std::move(worksheet);
}

} // namespace

SpreadsheetTools::SpreadsheetTools(Form& form, std::vector<PupilGrid*> grids, const QString& sheetName)
    : m_form(form), m_grids(std::move(grids)), m_pathBox(new QLineEdit)
{
    QLabel* heading = makeLabel({}, "แฟ้มตาราง Excel", theme::Text::Small, theme::kInkSoft);
    m_pathBox->setObjectName("ExcelName");
    m_pathBox->setAccessibleName(heading->text());
    m_pathBox->setFont(heading->font());
    // The box has room only for the end of a path.
    connect(m_pathBox, &QLineEdit::textChanged, this,
            [this](const QString& path) { m_pathBox->setToolTip(path.toHtmlEscaped()); });

    auto* exportButton = new Button("ExelExport", {"ส่งออก", "file-earmark-arrow-up", "Export to Excel"});
    auto* importButton = new Button("Command6", {"นำเข้า", "file-earmark-arrow-down", "Import From Excel"});
    onClick(exportButton, [this] { exportMarks(); });
    onClick(importButton, [this] { importMarks(); });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme::kSpacing / 2);
    layout->addWidget(heading, 0, 0, 1, 2);
    layout->addWidget(m_pathBox, 1, 0, 1, 2);
    layout->addWidget(exportButton, 2, 0);
    layout->addWidget(importButton, 2, 1);
    // This comes last because it fills the box, and the connection above then sets the tool tip as
    // well.
    setSheet(sheetName);
}

void SpreadsheetTools::setSheet(const QString& name, const QString& part)
{
    m_sheetName = name;
    m_part = part;
    // Replaces whatever the user typed. Setting the text also clears the box's modified flag,
    // which `path` uses to tell a proposal from an entry.
    m_pathBox->setText(proposedPath());
}

QString SpreadsheetTools::proposedPath() const
{
    if (m_sheetName.isEmpty())
        return {};
    const RecordKey key = m_form.session().key();
    // With code "A1", sheet "UM03" and teacher "25" the file is "A1-UM03-25.XLSX".
    return inSheetFolder(m_form.session(), key.code + '-' + m_sheetName + '-' + key.teacher + ".XLSX");
}

QString SpreadsheetTools::path() const
{
    // Since the name was proposed, a spreadsheet program may have saved the file as ".xlsx".
    const QString entered = withoutTrailingBlanks(m_pathBox->text());
    // The proposal is worked out again, so that it takes the spelling the file has on disk now. It
    // replaces the box's text only if the user has not edited the box and the two differ in
    // nothing but case; otherwise the text counts as it stands.
    const QString proposed = proposedPath();
    return !m_pathBox->isModified() && entered.compare(proposed, Qt::CaseInsensitive) == 0 ? proposed : entered;
}

QString SpreadsheetTools::title() const
{
    const RecordKey key = m_form.session().key();
    return markSheet(m_sheetName).title + key.code + ' ' + m_part + " รหัสครู " + key.teacher + ' '
           + m_form.session().QL_TeacName;
}

// Keeps the order of the grids, which decides the order of their columns in the sheet.
std::vector<PupilModel*> SpreadsheetTools::pages() const
{
    std::vector<PupilModel*> pages;
    for (const PupilGrid* grid : m_grids)
        pages.push_back(&grid->pupils());
    return pages;
}

void SpreadsheetTools::exportMarks()
{
    const MarkSheet& sheet = markSheet(m_sheetName);
    const QString templatePath = inSheetFolder(m_form.session(), sheet.templateName);
    if (!QFileInfo(templatePath).isFile()) {
        m_form.tell(messages::noTemplate.with(templatePath));
        return;
    }
    // Read once, so that the file the user is asked about is the file that is written and named in
    // the message.
    const QString target = path();
    if (!mayWrite(target))
        return;

    Worksheet worksheet = openWorksheet(templatePath);
    writeMarks(worksheet, sheet, title(), pages());
    // The template is open under its own path, and saving under another leaves it as it was. This
    // relies on `mayWrite` having refused the templates as targets.
    if (const Status saved = worksheet.saveAs(target); !saved)
        throw Fault(saved.error());
    finish(messages::exported.with(target, kWorksheetName));
}

// Refuses an empty path and the templates themselves. An existing file needs the user's consent; a
// new one is written without a question.
bool SpreadsheetTools::mayWrite(const QString& target)
{
    if (target.isEmpty() || isTemplate(m_form.session(), target)) {
        m_form.tell(task_messages::fileNotFound.with(target));
        return false;
    }
    return !QFileInfo(target).isFile() || m_form.ask(messages::confirmReplace.with(target));
}

void SpreadsheetTools::importMarks()
{
    const QString source = path();
    if (!QFileInfo(source).isFile()) {
        m_form.tell(task_messages::fileNotFound.with(source));
        return;
    }
    // The temporary worksheet and list of pages live until the end of this statement, long enough
    // for `readMarks`, which only borrows them.
    const ImportTally tally = readMarks(openWorksheet(source), markSheet(m_sheetName), pages());
    finish(messages::imported.with(kWorksheetName, tally.taken, tally.unreadable, tally.unknown));
}

// Common end of both directions: the grids go back to their first row before the message is shown.
void SpreadsheetTools::finish(const Message& message)
{
    for (PupilGrid* grid : m_grids)
        grid->goToRow(0);
    m_form.tell(message);
}

} // namespace quillery::exchange
