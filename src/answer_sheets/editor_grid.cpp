/*
 * Shows answer sheets as a table with one narrow cell for each of the first 60 answers and takes
 * them in by single key presses. EditorModel owns the sheets; EditorGrid decides which keys write
 * straight to the model and which open an editor, whose length LimitedEntry limits. Callers get
 * the sheets back through sheets(), which first commits an entry still being typed.
 */
#include "answer_sheets/editor_grid.h"

#include "foundation/theme.h"
#include "platform/table.h"
#include "task_form/grid_palette.h"
#include "task_form/pupil_grid.h"
#include "task_form/task_form.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace quillery::answer_sheets {

namespace {

// The number is column 0, the ID 1, the single answers 2 to 61 and the further answers 62. The
// offsets below follow from this order.
enum Section { NumberSection, IdSection, FirstAnswerSection, FurtherSection = FirstAnswerSection + kSingleAnswers };

bool isSingleAnswer(int section)
{
    return FirstAnswerSection <= section && section < FurtherSection;
}

/// Takes no more characters than the cell holds.
class LimitedEntry : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& cell) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // One character for a single answer, 60 for the further ones, and kIdLength for both the
        // ID and the number.
        editor->setMaxLength(isSingleAnswer(cell.column())     ? 1
                             : cell.column() == FurtherSection ? kShownAnswers - kSingleAnswers
                                                               : kIdLength);
        return editor;
    }
};

} // namespace

// Holds the sheets behind the grid. Blank answers are stored as spaces but shown as empty cells,
// so that singleAnswers keeps one character for each column.
class EditorModel : public QAbstractTableModel {
public:
    EditorModel(int answerWidth, QObject* parent) : QAbstractTableModel(parent), m_answerWidth(answerWidth) {}

    const std::vector<EditableSheet>& sheets() const { return m_sheets; }

    void setSheets(std::vector<EditableSheet> sheets)
    {
        beginResetModel();
        m_sheets = std::move(sheets);
        endResetModel();
    }

    void append(EditableSheet sheet)
    {
        // The new row's index is the count before the insertion, so this must run before
        // push_back. Views learn of the row through this pair of calls.
        beginInsertRows({}, rowCount({}), rowCount({}));
        m_sheets.push_back(std::move(sheet));
        endInsertRows();
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return static_cast<int>(m_sheets.size()); }
    int columnCount(const QModelIndex& /*parent*/) const override { return FurtherSection + 1; }

    Qt::ItemFlags flags(const QModelIndex& cell) const override
    {
        return QAbstractTableModel::flags(cell) | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (isSingleAnswer(section))
            return QString::number(section - FirstAnswerSection + 1);
        return section == NumberSection ? "ลำดับ" : section == IdSection ? "หมายเลข" : "61-120";
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return textAt(m_sheets.at(cell.row()), cell.column());
        if (role == Qt::TextAlignmentRole && cell.column() != FurtherSection)
            return Qt::AlignCenter;
        // With 40 answers, column 42, which is item 41, is the first one greyed. The number and ID
        // columns give negative offsets and stay plain; the last column is greyed up to a width of
        // 60. Greyed cells can still be edited.
        if (role == Qt::BackgroundRole && cell.column() - FirstAnswerSection >= m_answerWidth)
            return grid_palette::kUnusable;
        return {};
    }

    // Both the delegate's editors and the direct key presses of EditorGrid end up here. The text
    // is stored as typed, without a change of case.
    bool setData(const QModelIndex& cell, const QVariant& value, int /*role*/) override
    {
        EditableSheet& sheet = m_sheets.at(cell.row());
        const QString text = value.toString();
        if (cell.column() == NumberSection)
            sheet.number = toInteger(text);
        else if (cell.column() == IdSection)
            sheet.id = text;
        else if (cell.column() == FurtherSection)
            sheet.furtherAnswers = text;
        else
            sheet.singleAnswers[cell.column() - FirstAnswerSection] = text.isEmpty() ? QChar(' ') : text.front();
        emit dataChanged(cell, cell);
        return true;
    }

private:
    static QString textAt(const EditableSheet& sheet, int section)
    {
        if (isSingleAnswer(section))
            return sheet.singleAnswers.mid(section - FirstAnswerSection, 1).trimmed();
        if (section == NumberSection)
            return toVariant(sheet.number).toString();
        return section == IdSection ? sheet.id : sheet.furtherAnswers;
    }

    int m_answerWidth;
    std::vector<EditableSheet> m_sheets;
};

EditorGrid::EditorGrid(int answerWidth) : m_model(new EditorModel(answerWidth, this))
{
    setObjectName("Grid1");
    // The model comes first because the columns must exist before their widths can be set. The
    // three single widths below follow the default size, which would otherwise replace them.
    setModel(m_model);
    setItemDelegate(new LimitedEntry(this));
    // A key opens an editor in the number, ID and further-answers cells. For single answers
    // keyPressEvent gets there first.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kCurrentLook.rowHeight);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    // Narrow enough for a test of forty items to stand beside its IDs.
    horizontalHeader()->setFont(theme::font(theme::Text::Small));
    horizontalHeader()->setDefaultSectionSize(21);
    setColumnWidth(NumberSection, 48);
    setColumnWidth(IdSection, 68);
    setColumnWidth(FurtherSection, 620);
}

void EditorGrid::setSheets(std::vector<EditableSheet> sheets)
{
    m_model->setSheets(std::move(sheets));
    // With no sheets this index is invalid, so there is no current cell, and keyPressEvent allows
    // for that.
    setCurrentIndex(m_model->index(0, NumberSection));
}

// The reference is to the model's own list, so a later addSheet() or setSheets() changes what it
// shows.
const std::vector<EditableSheet>& EditorGrid::sheets()
{
    takeEntry();
    return m_model->sheets();
}

void EditorGrid::addSheet()
{
    int highest = 0;
    // Going through sheets() commits an open entry first, so a number just typed counts as well.
    // Sheets numbered 1, 2 and 7 give 8; sheets without a number count as 0, and an empty grid
    // starts at 1.
    for (const EditableSheet& sheet : sheets())
        highest = std::max(highest, sheet.number.value_or(0));
    m_model->append({.number = highest + 1, .id = "XXXXX"});
    setCurrentIndex(m_model->index(m_model->rowCount({}) - 1, IdSection));
    setFocus();
}

void EditorGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex cell = currentIndex();
    const QString text = event->text();
    // While an editor is open, the keys are left to the base class.
    if (!cell.isValid() || state() == EditingState)
        return QTableView::keyPressEvent(event);

    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        step(MoveDown);
    } else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        // An empty text turns a single answer into a blank. The cursor stays where it is.
        model()->setData(cell, QString());
    } else if (isSingleAnswer(cell.column()) && !text.isEmpty() && text.front().isPrint() && !isHotKey(*event)) {
        // Writes without opening an editor. The space bar counts as printable, so it blanks the
        // answer and moves on. After item 60 the cursor reaches the further answers, where the
        // next key opens an editor.
        model()->setData(cell, text);
        step(MoveRight);
    } else {
        QTableView::keyPressEvent(event);
    }
}

void EditorGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter and Tab go on to the next cell, but open no editor there: an answer needs none.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Enter in an editor arrives as SubmitModelCache and Tab as EditNextItem, and both move right,
    // whereas Enter without an editor moves down. Escape brings neither and leaves the cursor in
    // place.
    if (hint == QAbstractItemDelegate::SubmitModelCache || hint == QAbstractItemDelegate::EditNextItem)
        step(MoveRight);
    else if (hint == QAbstractItemDelegate::EditPreviousItem)
        step(MoveLeft);
}

void EditorGrid::takeEntry()
{
    // indexWidget also finds an editor that the delegate has opened. commitData writes its text to
    // the model but leaves it open.
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
}

void EditorGrid::step(CursorAction direction)
{
    setCurrentIndex(moveCursor(direction, Qt::NoModifier));
}

} // namespace quillery::answer_sheets
