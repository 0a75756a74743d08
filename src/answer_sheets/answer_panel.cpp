/*
 * Runs the scoring and analysis of one test from its answer file. convert() makes that file from
 * the scanner's and goes on to open(), which fixes m_shownColumn, empties the panel and then fills
 * it either afresh from the key row or from a stored analysis. From then on score(), edit() and
 * analyse() work on the shown column's file with the settings held in m_fields. m_openColumn
 * follows the form and may move on to another test, so whatever touches the marks first checks
 * that the two still agree.
 */
#include "answer_sheets/answer_panel.h"

#include "answer_sheets/editable_sheet.h"
#include "answer_sheets/elided_label.h"
#include "answer_sheets/item_store.h"
#include "answer_sheets/messages.h"
#include "answer_sheets/scanner_file.h"
#include "answer_sheets/sheet_editor.h"
#include "answer_sheets/sheet_list.h"
#include "answer_sheets/test_fields.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/leave_check.h"
#include "foundation/text.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>

namespace quillery::answer_sheets {

namespace {

const QString kNoColumnTip = "AnswerSheet";

/// A file that is there and still cannot be read or written is a matter for the error box.
template <typename T>
T orFault(Result<T> result)
{
    if (!result)
        throw Fault(result.error());
    return std::move(*result);
}

QCheckBox* makeTickedBox(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

std::optional<int> pupilRowOf(const Sheet& sheet, const PupilModel& pupils)
{
    // The length is checked before the trailing blanks go, so "123  " passes and is looked up as
    // "123", while a bare "123" is turned away. The key row's own ID never counts as a pupil.
    if (sheet.id.size() != kIdLength || sheet.id == kKeyRowId)
        return std::nullopt;
    return pupils.rowOf(withoutTrailingBlanks(sheet.id));
}

} // namespace

// Neither the open button nor the scanner button is put into the panel's layout, since the form
// places them. The list takes its row height from the mark grid.
AnswerPanel::AnswerPanel(Form& form, PupilGrid& grid, const PanelTexts& texts)
    : m_form(form), m_grid(grid),
      m_openButton(new Button("AnswerSheet", {.icon = "ui-radios-grid", .toolTip = kNoColumnTip})),
      m_pathLabel(new ElidedLabel("lblHeader", texts.noFile, theme::Text::Strong, theme::kBrand)),
      m_exitButton(new HoverButton(HoverButton::rbutton, "CmdExit", {.icon = "x-lg", .toolTip = "สิ้นสุด"})),
      m_fields(new TestFields(texts)),
      m_list(new SheetList(texts.listHeaders, grid.verticalHeader()->defaultSectionSize())),
      m_rowLabel(new ElidedLabel("lblAnswer", "?", theme::Text::Body, theme::kInkSoft))
{
    setObjectName("AnsContainer");
    onClick(m_openButton, [this] { open(); });
    onClick(m_exitButton, [this] { dismiss(); });

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    theme::setTextColour(rule, theme::kLine);

    auto* header = new QHBoxLayout;
    header->addWidget(m_pathLabel, 1);
    header->addWidget(m_exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme::kSpacing / 2);
    layout->addWidget(rule);
    layout->addLayout(header);
    layout->addWidget(m_fields);
    layout->addLayout(makeActions(texts));
    layout->addWidget(m_list, 1);
    layout->addWidget(m_rowLabel);
    // An explicit hide keeps Qt from showing the panel along with its parent, so it stays out of
    // sight until showEmpty() shows it.
    hide();
}

QLayout* AnswerPanel::makeActions(const PanelTexts& texts)
{
    auto* editButton = new Button("Command1", {texts.edit, "pencil-square"});
    m_scoreButton = new HoverButton(HoverButton::gbutton, "AnsCmd1", {texts.score, "check2-square"});
    m_analyseButton = new HoverButton(HoverButton::bbutton, "AnsCmd2", {"วิเคราะห์ข้อสอบ", "bar-chart-line"});
    const QString print = "พิมพ์ผลวิเคราะห์ข้อสอบ";
    m_printButton = new HoverButton(HoverButton::ybutton, "PrnAnalysis", {print, "printer", print});
    m_clearMarksBox = makeTickedBox("ClearOldMark", texts.clearMarks);
    m_clearAnalysisBox = makeTickedBox("ClearOldAnalysis", texts.clearAnalysis);
    onClick(editButton, [this] { edit(); });
    onClick(m_scoreButton, [this] { score(); });
    onClick(m_analyseButton, [this] { analyse(); });
    onClick(m_printButton, [this] { printItemAnalysis(m_form, m_fields->settings().name, m_shownColumn.headers); });

    auto* layout = new QGridLayout;
    layout->setContentsMargins(0, theme::kSpacing / 2, 0, 0);
    layout->setHorizontalSpacing(theme::kSpacing);
    layout->setVerticalSpacing(0);
    int column = 0;
    // The buttons take columns 0 to 3 in this order. The two boxes below are put in columns 1 and
    // 2 so that they stand under the score and analyse buttons; a change of the order has to move
    // them too.
    for (QPushButton* button :
         std::initializer_list<QPushButton*>{editButton, m_scoreButton, m_analyseButton, m_printButton}) {
        layout->addWidget(button, 0, column);
        layout->setColumnStretch(column++, 1);
    }
    layout->addWidget(m_clearMarksBox, 1, 1);
    layout->addWidget(m_clearAnalysisBox, 1, 2);
    return layout;
}

QPushButton* AnswerPanel::makeScannerButton()
{
    auto* button = new Button("AnswerSheetZ", {.icon = "upc-scan", .toolTip = "Smart Scan [Ansi CSV]"});
    onClick(button, [this] { convert(); });
    return button;
}

// An empty `column` means that none is open, and the tip falls back to the fixed one. The full
// mark is passed on only while the panel shows that same test, so that moving to another column
// leaves the shown test's settings alone.
void AnswerPanel::setOpenColumn(std::optional<MarkColumn> column)
{
    m_openColumn = std::move(column);
    m_openButton->setToolTip(m_openColumn ? m_openColumn->baseName() : kNoColumnTip);
    if (showsOpenColumn())
        m_fields->setFullMark(m_openColumn->fullMark);
}

bool AnswerPanel::showsOpenColumn() const
{
    return m_openColumn && m_openColumn->testName == m_shownColumn.testName;
}

void AnswerPanel::leaveEvent(QEvent* /*event*/)
{
    // The pointer also leaves for the open list of one of the panel's own choosers.
    if (isVisible() && !QApplication::activePopupWidget() && settleEntry(this))
        m_exitButton->setFocus();
}

TestFile AnswerPanel::fileOf(const MarkColumn& column, const QString& ending) const
{
    return {m_form.session().QL_Path, column.baseName() + ending};
}

TestFile AnswerPanel::answerFile() const
{
    // Built from the shown column, not the open one, so that scoring, editing and analysing stay
    // with the file named in the caption after the form has moved on.
    return fileOf(m_shownColumn, ".Txt");
}

bool AnswerPanel::checkExists(const TestFile& file)
{
    const bool exists = file.exists();
    if (!exists)
        m_form.tell(messages::fileNotFound.with(file.shownPath()));
    return exists;
}

// Gives nothing when no column is open, when the file is missing or when the teacher declines. A
// file in the result therefore also means that m_openColumn has a value, and convert() and open()
// dereference it on that ground.
std::optional<TestFile> AnswerPanel::offerFile(const QString& ending)
{
    if (!m_openColumn) {
        m_form.tell(task_messages::noColumnOpen);
        return std::nullopt;
    }
    TestFile file = fileOf(*m_openColumn, ending);
    if (!checkExists(file) || !m_form.ask(messages::fileFound.with(file.shownPath())))
        return std::nullopt;
    return file;
}

void AnswerPanel::convert()
{
    const auto scanned = offerFile(".CSV");
    if (!scanned)
        return;
    const QString text = orFault(readText(scanned->path()));
    const QStringList lines = splitLines(text);
    const auto quizName = quizNameOf(lines);
    if (!quizName) {
        // A text without a single line break gets its own message, since no quiz name can be
        // expected from rows that were never separated.
        m_form.tell((text.contains('\n') ? messages::noQuizName : messages::noLineBreak).with(scanned->shownPath()));
        return;
    }
    if (!m_form.ask(messages::confirmQuizName.with(*quizName)))
        return;
    // Nothing is written before both questions have been answered with yes. The ending is spelled
    // differently from the one that open() looks for, which relies on TestFile names not having to
    // match the spelling on disk.
    orFault(writeLines(fileOf(*m_openColumn, ".TXT").path(), convertedRows(lines, *quizName)));
    open();
}

void AnswerPanel::open()
{
    if (!offerFile(".Txt"))
        return;
    // Has to come before m_shownColumn is overwritten, because showsOpenColumn() compares the two.
    // Opening the same test again keeps the full mark that the fields hold, and showEmpty()
    // carries it over.
    if (!showsOpenColumn())
        m_fields->setFullMark(m_openColumn->fullMark);
    m_shownColumn = *m_openColumn;
    showEmpty();

    // On failure the panel stays as showEmpty() left it, with the score, analyse and print buttons
    // disabled.
    const auto summaries = readSummaries(m_form.connection(), m_shownColumn.testName);
    if (!summaries) {
        m_form.tell(messages::readBackFail);
        return;
    }
    // Uses readLines instead of readRows, because findKeyRow needs the blank lines as well.
    const KeyRow keyRow = findKeyRow(orFault(readLines(answerFile().path())));
    m_rowLabel->setText(keyRow.text);
    // A test without a stored analysis is set up afresh without asking. Otherwise the teacher
    // chooses between a new start and the stored result.
    if (summaries->isEmpty() || m_form.ask(messages::analyseAgain)) {
        m_clearAnalysisBox->setChecked(!summaries->isEmpty());
        setUpAfresh(keyRow);
    } else {
        readBack((*summaries)[0]);
    }
}

/// Whatever fails after this, nothing of the test before is left to be taken for this one's.
void AnswerPanel::showEmpty()
{
    const TestSettings before = m_fields->settings();
    // Only the full mark and the kind of choices survive. The kind serves setUpAfresh() as the
    // fallback when the key row does not settle it.
    m_fields->setSettings({.fullMark = before.fullMark, .choiceType = before.choiceType});
    m_pathLabel->setText(answerFile().shownPath());
    m_rowLabel->clear();
    m_list->setSheets({});
    m_clearAnalysisBox->setChecked(false);

    m_grid.hide();
    show();
    // Takes the focus before the buttons are disabled, since Qt moves it on by itself when the
    // widget that holds it is disabled.
    m_exitButton->setFocus();
    for (QPushButton* button : {m_scoreButton, m_analyseButton, m_printButton})
        button->setEnabled(false);
}

// The key row "00000 12345" gives 5 items and the key "12345". Without a key row the count is 0
// and the key is empty, yet both buttons are enabled, which leaves it to checkScorable to stop
// score() and analyse(). Printing stays disabled until an analysis has been stored.
void AnswerPanel::setUpAfresh(const KeyRow& keyRow)
{
    TestSettings test = m_fields->settings();
    test.name = m_shownColumn.testName;
    test.itemCount = keyRow.columns.answers.width();
    test.columns = keyRow.columns;
    test.key = keyRow.columns.answers.cut(keyRow.text);
    test.choiceType = keyRow.choiceType.value_or(test.choiceType);
    m_fields->setSettings(test);
    m_scoreButton->setEnabled(true);
    m_analyseButton->setEnabled(true);
    m_scoreButton->setFocus();
}

// Only printing is enabled here, while scoring and analysing stay disabled from showEmpty(). If
// the sheets cannot be read, the settings remain and printing is still offered.
void AnswerPanel::readBack(const Row& summary)
{
    m_fields->setSettings(settingsOf(summary));
    m_printButton->setEnabled(true);
    m_printButton->setFocus();
    if (auto sheets = readSheets(m_form.connection(), m_shownColumn.testName))
        m_list->setSheets(std::move(*sheets));
    else
        m_form.tell(messages::readBackFail);
}

void AnswerPanel::dismiss()
{
    // The grid is shown and given the focus before the panel goes, so that Qt need not pick a new
    // place for the focus. m_shownColumn keeps its value.
    m_grid.show();
    m_grid.setFocus();
    hide();
}

void AnswerPanel::score()
{
    // The marks go into the shown column's place in the grid, so the form must still have that
    // test open.
    if (!showsOpenColumn()) {
        m_form.tell(task_messages::noColumnOpen);
        return;
    }
    if (!checkExists(answerFile()) || !m_fields->checkScorable())
        return;
    std::vector<Sheet> sheets = scoreRows(orFault(readRows(answerFile())), m_fields->settings());
    // Must precede the next line, which moves the sheets away.
    enterMarks(sheets);
    m_list->setSheets(std::move(sheets));
}

void AnswerPanel::enterMarks(const std::vector<Sheet>& sheets)
{
    PupilModel& pupils = m_grid.pupils();
    const int column = m_shownColumn.index;
    // With the box ticked, a pupil without a sheet ends up as kAbsent; without it, such a pupil
    // keeps the old mark. The clearing has to come before the new marks are entered.
    if (m_clearMarksBox->isChecked())
        pupils.editRows([column](PupilRow& row) { row.values.at(column) = kAbsent; });
    // Sheets are taken in file order, so of two with the same ID the later one's mark stands. A
    // sheet that matches no pupil is passed over.
    for (const Sheet& sheet : sheets) {
        if (const auto row = pupilRowOf(sheet, pupils))
            pupils.editRow(*row, [&](PupilRow& pupil) { pupil.values.at(column) = sheet.mark; });
    }
    m_grid.goToRow(0);

    if (!sheets.empty()) {
        const Sheet& last = sheets.back();
        // Shows the last sheet alone, and whether its ID was found among the pupils.
        m_rowLabel->setText(last.id + "  " + last.answers + (pupilRowOf(last, pupils) ? "  [OK]" : "  [NO]"));
    }
}

void AnswerPanel::edit()
{
    if (!checkExists(answerFile()))
        return;
    const AnswerColumns columns = m_fields->settings().columns;
    // The editor puts rows together again by these columns, so it is not started on a layout in
    // which the ID and the answers are empty, overlap or stand in the other order.
    if (!areEditable(columns))
        return xDisplay(messages::badItemCount);
    SheetEditor(answerFile(), columns, m_form.session(), &m_form).run();
    // Scores again however the editor was left, as its outcome is not looked at here.
    score();
}

void AnswerPanel::analyse()
{
    if (!checkExists(answerFile()) || !m_fields->checkScorable())
        return;
    // One copy serves the analysis, the clearing and the storing, so that all three concern the
    // same test.
    const TestSettings test = m_fields->settings();
    // Worked out first, so that a file that cannot be read does not cost the stored analysis.
    const Analysis analysis = answer_sheets::analyse(orFault(readRows(answerFile())), test);
    if (!clearStored(test.name))
        return;

    m_list->setSheets(analysis.sheets);
    const QString difficulty = QString::number(toDecimal(analysis.difficulty), 'f', 2);
    // clearStored() has disabled printing, and only a successful store enables it again. If the
    // teacher declines, the sheets stay in the list but the earlier analysis has already been
    // cleared.
    if (m_form.ask(messages::confirmStore.with(test.itemCount, difficulty, analysis.difficultyLabel)))
        m_printButton->setEnabled(checkWritten(storeAnalysis(m_form.connection(), test, analysis)));
}

bool AnswerPanel::clearStored(const QString& testName)
{
    QList<int> counts;
    for (const QString& table : kAnalysisTables) {
        const auto count = countRows(m_form.connection(), table, testName);
        if (!count) {
            // The number in the message counts from 1: when the second table fails, `counts` holds
            // one entry and the message names table 2.
            m_form.tell(messages::countFail.with(counts.size() + 1, table));
            return false;
        }
        counts << *count;
    }
    // Reads three counts, so kAnalysisTables must hold at least three tables. The question is
    // asked even when all the counts are 0.
    if (!m_form.ask(messages::confirmClear.with(counts[0], counts[1], counts[2])))
        return false;
    m_printButton->setEnabled(false);
    // With nothing stored there is nothing to delete, and the database is not written to. Printing
    // is disabled beforehand, so it also stays off after a failed deletion.
    return counts.count(0) == counts.size() || checkWritten(clearAnalysis(m_form.connection(), testName));
}

bool AnswerPanel::checkWritten(const Status& written)
{
    if (written)
        return true;
    const Error& error = written.error();
    // Names the failed statement when the error carries one, and the error's text otherwise.
    const QString what = error.statement.isEmpty() ? error.text : error.statement;
    m_form.tell(messages::writeFail.with(what, failedTableNumber(error)));
    return false;
}

} // namespace quillery::answer_sheets
