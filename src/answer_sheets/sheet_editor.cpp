/*
 * Lets the user edit the rows of an answer file in a grid. `setUp` reads the file and splits each
 * row into an editable sheet, and `save` joins the sheets into rows again and replaces the file,
 * keeping a backup. Both use the same columns, which are fixed when the window is made. Failures
 * to read or write are thrown as a `Fault`.
 */
#include "answer_sheets/sheet_editor.h"

#include "answer_sheets/editor_grid.h"
#include "answer_sheets/elided_label.h"
#include "answer_sheets/messages.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "platform/error_guard.h"
#include "task_form/task_form.h"

#include <QBoxLayout>

namespace quillery::answer_sheets {

SheetEditor::SheetEditor(TestFile file, const AnswerColumns& columns, Session& session, QWidget* parent)
    : Form("ledra2_answersheet", session, parent), m_file(std::move(file)), m_columns(columns),
      m_grid(new EditorGrid(columns.answers.width()))
{
    // `file` has been moved from by now, so the code below has to use `m_file`.
    coverMainWindow(kEarlierLook.size, theme::kBrandMuted);
    setWindowTitle("Answer Sheet");

    auto* card = new Card;
    auto* onCard = new QVBoxLayout(card);
    onCard->setContentsMargins(theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing);
    // The grid was made without a parent; adding it here gives it to the card.
    onCard->addWidget(m_grid);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(makeHeader());
    // The stretch gives all spare height to the card, and so to the grid.
    layout->addWidget(card, 1);
}

QLayout* SheetEditor::makeHeader()
{
    auto* titles = new QVBoxLayout;
    titles->setContentsMargins(theme::kSpacing, 0, 0, 0);
    titles->setSpacing(0);
    titles->addWidget(makeLabel("Label2", windowTitle(), theme::Text::Heading, theme::kOnBrand));
    // This label asks for no width, so a long path does not widen the window.
    titles->addWidget(new ElidedLabel("filename", m_file.shownPath(), theme::Text::Body, theme::kOnBrandSoft));

    auto* header = new QHBoxLayout;
    // The stretch lets the titles take the spare width and keeps the buttons at the right edge.
    header->addLayout(titles, 1);
    const auto addButton = [header](HoverButton::Kind kind, const QString& name, const QString& caption,
                                    const QString& icon, std::function<void()> action) {
        auto* button = new HoverButton(kind, name, {caption, icon, caption});
        onClick(button, std::move(action));
        header->addWidget(button);
    };
    addButton(HoverButton::bbutton, "Rbutton2", "เพิ่มนักเรียน", "person-plus", [this] { m_grid->addSheet(); });
    addButton(HoverButton::gbutton, "Rbutton3", "บันทึกกระดาษคำตอบ", "save", [this] { save(); });
    // Drops the edits: they live in the grid until `save` writes them.
    addButton(HoverButton::rbutton, "Rbutton1", "ยกเลิก", "x-lg", [this] { reject(); });
    return header;
}

void SheetEditor::setUp()
{
    const auto rows = readRows(m_file);
    // Going on with an empty grid would be harmful, because a later save would replace the file
    // with no rows.
    if (!rows)
        throw Fault(rows.error());
    std::vector<EditableSheet> sheets;
    for (const QString& row : *rows)
        sheets.push_back(editableSheet(static_cast<int>(sheets.size()) + 1, row, m_columns));
    m_grid->setSheets(std::move(sheets));
    m_grid->setFocus();
}

void SheetEditor::save()
{
    QStringList rows;
    for (const EditableSheet& sheet : m_grid->sheets())
        rows << rowOf(sheet, m_columns);
    // Throwing here skips the message and `accept`, so a failed save is neither reported as done
    // nor closes the window as accepted.
    if (const Status saved = replaceKeepingBackup(m_file, rows); !saved)
        throw Fault(saved.error());
    tell(messages::fileSaved.with(m_file.shownPath()));
    accept();
}

} // namespace quillery::answer_sheets
