/*
 * Runs the screen on which a class's marks for one chosen part are typed, summed and written back.
 * Opening it reads the grade tables and the subject, lists the parts, then loads; later loads come
 * from the chooser, a save, a revert or a visit to the subject register. A load reads the pupils'
 * marks and the part's full marks, keeps the latter in `m_scheme`, and lets `showPart` set up
 * grid, column lock, fill panel and buttons from them. Opening a column passes its details to the
 * answer panel, and a loaded part locks the chooser until its marks are saved or dropped.
 */
#include "marks/part_marks_form.h"

#include "answer_sheets/answer_panel.h"
#include "exchange/spreadsheet_tools.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/names.h"
#include "foundation/text.h"
#include "marks/messages.h"
#include "marks/part_marks_store.h"
#include "marks/part_prints.h"
#include "platform/files.h"
#include "subject_register/subject_register.h"
#include "task_form/column_strip.h"
#include "task_form/number_fill_panel.h"
#include "task_form/pupil_grid.h"
#include "task_form/subject_store.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace quillery::marks {

namespace {

using Parts = PartMarksVariant::Parts;

// Columns are counted from 0 but named from 1: column 0 is `UM1`, column 4 is `UM5`, and the total
// column is plain `UM`.
QString columnName(int column)
{
    return column == kTotalColumn ? QString("UM") : "UM" + QString::number(column + 1);
}

// Columns with a name and nothing else, for the time before a part is loaded or when none is
// chosen. The order must be that of the grid, since `showPart` picks from the result by column
// index.
std::vector<ValueColumn> unloadedColumns()
{
    std::vector<ValueColumn> columns;
    columns.reserve(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column)
        columns.push_back({columnName(column)});
    return columns;
}

// The full mark serves both as the header and as the upper bound of what may be typed. With a full
// mark of 20 and no absence taken, the header reads "20" and the rule runs from 0 to 20; where
// absence is taken, the lower bound is `kAbsent` instead.
ValueColumn loadedColumn(int column, const PartScheme& scheme)
{
    const int fullMark = scheme.fullMark(column);
    return {.name = columnName(column),
            .header = QString::number(fullMark),
            .usable = scheme.isUsable(column),
            .rule = numberRule(scheme.takesAbsence ? kAbsent : 0, fullMark)};
}

// The part's own mark is offered only when no sub-part can be filled, because otherwise it is the
// sum of the others. Full marks of 10, 20, 0, 0, 0 with a total of 30 give two targets; five zeros
// with a total of 30 give the total alone. A total of 0 gives none, as `isUsable` then refuses
// every column.
std::vector<FillTarget> fillTargets(const PartScheme& scheme)
{
    std::vector<FillTarget> targets;
    for (int column = 0; column < kSubPartCount; ++column) {
        if (scheme.isUsable(column))
            targets.push_back({"หน่วยย่อย" + QString::number(column + 1), column, scheme.fullMark(column)});
    }
    if (targets.empty() && scheme.isUsable(kTotalColumn))
        targets.push_back({"หน่วยย่อยรวม", kTotalColumn, scheme.total});
    return targets;
}

} // namespace

// The variant is kept by reference and must outlive the form. The work area has to be built first,
// since the tools ask the fill panel and the answer panel for their buttons and hand the grid to
// the spreadsheet tools.
PartMarksForm::PartMarksForm(const PartMarksVariant& variant, Session& session, QWidget* parent)
    : TaskForm(variant.name, variant.look, session, parent, variant.texts.frame), m_variant(variant)
{
    buildWorkArea();
    buildTools();
}

void PartMarksForm::buildWorkArea()
{
    m_grid = new PupilGrid("GridX", m_variant.look.rowHeight, m_variant.texts.grid, unloadedColumns());
    m_grid->setNamesClickable(m_variant.english);
    connect(m_grid, &PupilGrid::pupilClicked, this,
            [this](const Pupil& pupil) { runAction(this, [&] { showstudentpict(pupil); }); });

    auto* strip = new ColumnStrip(m_grid, 2);
    strip->placeLeading(makePartBar());
    m_columnLock = new ColumnLock(m_grid, strip, m_variant.texts.columns);
    connect(m_columnLock, &ColumnLock::opened, this, &PartMarksForm::showOpenColumn);

    m_fillPanel = new NumberFillPanel(m_variant.texts.fill);
    m_answerPanel = new answer_sheets::AnswerPanel(*this, *m_grid, m_variant.texts.answers);

    workArea().addWidget(strip);
    workArea().addWidget(m_grid, 1);
    workArea().addWidget(m_answerPanel, 1);
    workArea().addWidget(m_fillPanel);
}

QWidget* PartMarksForm::makePartBar()
{
    m_partChooser = new Chooser("aUnit");
    m_partChooser->setMinimumWidth(130);
    // `activated` is emitted for a choice by the user and not for changes made in code, so
    // refilling the chooser in `listParts` starts no load of its own.
    connect(m_partChooser, &QComboBox::activated, this, [this] { runAction(this, [this] { load(); }); });
    m_partLabel = makeHeading("-", "lblUnit");
    m_openColumnLabel = makeHeading({}, "lblSub");
    m_absenceFlag = new QCheckBox(m_variant.texts.absenceFlag);
    m_absenceFlag->setObjectName("USXX");
    m_absenceFlag->setToolTip(m_variant.texts.absenceFlagTip);
    // The box shows the setting read with the scheme and cannot be changed here.
    m_absenceFlag->setEnabled(false);

    auto* choice = new QHBoxLayout;
    choice->setSpacing(theme::kSpacing);
    choice->addWidget(makeCaption(m_variant.texts.chooser, "Standardlabel11"));
    choice->addWidget(m_partChooser);
    choice->addWidget(m_partLabel);
    choice->addWidget(m_openColumnLabel);
    choice->addStretch();

    auto* overGrid = new QHBoxLayout;
    overGrid->addWidget(makeHeading(m_variant.texts.pupils, "Standardlabel4"));
    overGrid->addStretch();
    overGrid->addWidget(m_absenceFlag);

    auto* bar = new QWidget;
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, theme::kSpacing, 0);
    layout->setSpacing(2);
    layout->addLayout(choice);
    layout->addLayout(overGrid);
    // This waits until the box sits in the bar's layout and so has a parent; showing a widget
    // without a parent would open it as a window of its own.
    m_absenceFlag->setVisible(m_variant.parts == Parts::Units);
    return bar;
}

void PartMarksForm::buildTools()
{
    const PartMarksTexts& texts = m_variant.texts;
    m_sumButton = makeButton(HoverButton::bbutton, "CmdSUM", texts.sum, [this] { sum(); });
    m_saveButton = makeButton(HoverButton::gbutton, "CmdSave", texts.save, [this] { save(); });
    addTools({m_sumButton, m_saveButton});
    addTools({m_fillPanel->showButton()});
    addTools({makeButton("CmdRevert", texts.revert, [this] { revert(); })});
    addTools({makeButton("Command21", texts.subjectRegister, [this] { editSubject(); })});

    addToolHeading(texts.printHeading);
    addTools(makePrintButtons());

    QWidgetList fileButtons;
    if (m_variant.loadsCsv)
        fileButtons << makeButton("Command7", faces::loadCsv, [this] { loadCsv(); });
    if (!m_variant.english)
        fileButtons << m_answerPanel->makeScannerButton();
    addToolHeading(texts.filesHeading);
    addTools(fileButtons << m_answerPanel->openButton());

    // The English form leaves `m_spreadsheetTools` null, so any use of it has to check first, as
    // `showPart` does.
    if (!m_variant.english) {
        m_spreadsheetTools = new exchange::SpreadsheetTools(*this, {m_grid});
        addTools({m_spreadsheetTools});
    }
}

QWidgetList PartMarksForm::makePrintButtons()
{
    constexpr struct {
        const char* name;
        const char* icon;
        PartList list;
    } kPrints[] = {{"CmdPrint1", "printer", PartList::PartByRoom},
                   {"CmdPrint2", "person-lines-fill", PartList::PartByTeacher},
                   {"Command4", "person-vcard", PartList::PartByTeacher2},
                   {"Command3", "table", PartList::AllByRoom},
                   {"Command5", "person-workspace", PartList::AllByTeacher}};

    QWidgetList buttons;
    for (const auto& print : kPrints) {
        // The tips are looked up by the value of `PartList`, so their order must follow the enum,
        // whatever the order of the buttons.
        const ButtonFace face{.icon = print.icon, .toolTip = m_variant.texts.printTips[static_cast<int>(print.list)]};
        // The list is captured by value because `print` ends with the loop, while `chosenPart()`
        // is asked at the click and so gives the part chosen by then, or null.
        buttons << makeButton(HoverButton::ybutton, print.name, face, [this, list = print.list] {
            printPartList(*this, m_variant, list, chosenPart(), atabgrade);
        });
    }
    return buttons;
}

// The order matters: the parts are derived from the subject's row, and `load` works on what the
// chooser then holds. If either reading fails, nothing is listed or loaded.
void PartMarksForm::setUp()
{
    setTitle(title());
    if (!readGradeTables() || !readSubject())
        return;
    if (m_variant.english)
        showEnglishIdentity();
    listParts();
    load();
    m_partChooser->setFocus();
}

QString PartMarksForm::title() const
{
    const Session& state = session();
    if (m_variant.english) {
        return m_variant.texts.title + IsLevelYearthE(state.vLevel, state.vYearth) + "   School Year " + state.EDBE
               + "  Semester " + state.vTerm;
    }
    return m_variant.texts.title
           + (m_variant.parts == Parts::Units ? classAndTerm() : IsLevelYearth(state.vLevel, state.vYearth));
}

// Besides showing the names, this replaces the teacher's name in the session, which
// `showOpenColumn` later puts into the answer panel's headers. If the teacher cannot be read or
// has no row, the session keeps the name it had.
void PartMarksForm::showEnglishIdentity()
{
    showSubject(xTrim(aSubjects.text("EnglCode")), xTrim(aSubjects.text("EnglTitles")));
    if (const auto bTcr = readTeacher(connection(), session().key().teacher); bTcr && !bTcr->isEmpty()) {
        session().QL_TeacName = xTrim((*bTcr)[0].text("FIRSTNAME")) + "  " + xTrim((*bTcr)[0].text("LASTNAME"));
        showTeacher(session().QL_TeacName);
    }
}

QString PartMarksForm::pupilLine(const Pupil& pupil, const Row& card) const
{
    return m_variant.english ? ">> " + pupil.NameX + " >>" : TaskForm::pupilLine(pupil, card);
}

void PartMarksForm::listParts()
{
    // The choice is remembered by its text, because a part's index shifts when an earlier part
    // gains or loses its full mark.
    const QString chosen = m_partChooser->currentText();
    m_parts = m_variant.parts == Parts::Units ? unitParts(aSubjects, m_variant.texts.unitPrefix) : termParts(aSubjects);
    m_partChooser->clear();
    for (const Part& part : m_parts)
        m_partChooser->addItem(part.entry);
    // The first item added to an empty combo box becomes the current one. This undoes that:
    // `findText` gives -1 for a part no longer offered, which leaves nothing chosen.
    m_partChooser->setCurrentIndex(m_partChooser->findText(chosen));
    m_partChooser->setEnabled(!m_parts.empty());
}

// The chooser's entries and `m_parts` share one order, so the index serves both. The pointer leads
// into `m_parts` and is void once `listParts` has replaced it.
const Part* PartMarksForm::chosenPart() const
{
    const int index = m_partChooser->currentIndex();
    return index < 0 ? nullptr : &m_parts.at(index);
}

// Both readings must succeed before `m_scheme` or the grid is touched, so marks and full marks on
// show belong to the same part. With no part chosen, the scheme is emptied, the grid is cleared
// and the chooser is left as it was.
void PartMarksForm::load()
{
    const Part* part = chosenPart();
    if (!part) {
        m_scheme = {};
        return showPart({});
    }

    auto rows = readPartMarks(connection(), session().cipher, session().key(), *part, m_variant.english);
    if (!rows)
        return closeWith(task_messages::registerTableFail);
    const auto scheme = readPartScheme(connection(), session().key().code, *part);
    if (!scheme)
        return failToReadScheme(scheme.error());

    // This has to precede `showPart`, which takes the column rules, fill targets and button states
    // from `m_scheme` and not from an argument.
    m_scheme = *scheme;
    showPart(std::move(*rows));
    m_columnLock->focusFirst();
    // Another part is a revert or a save away, so that a slip in the chooser cannot drop typed marks.
    m_partChooser->setEnabled(false);
}

void PartMarksForm::showPart(std::vector<PupilRow> rows)
{
    const Part* part = chosenPart();
    m_partLabel->setText(part ? part->column.toUpper() : "-");
    m_openColumnLabel->clear();
    // The answer panel drops the former part's column here, and gets a new one when
    // `showOpenColumn` runs.
    m_answerPanel->setOpenColumn(std::nullopt);
    m_absenceFlag->setChecked(m_scheme.takesAbsence);
    if (m_spreadsheetTools)
        m_spreadsheetTools->setSheet(part ? part->column : QString(), m_partChooser->currentText());

    m_grid->setRows(std::move(rows));
    for (int column = 0; column < kColumnCount; ++column)
        m_grid->pupils().setValueColumn(column, part ? loadedColumn(column, m_scheme) : unloadedColumns()[column]);
    if (part)
        m_columnLock->reset();
    else
        m_columnLock->clear();

    m_fillPanel->dismiss();
    m_fillPanel->setTargets(m_grid, fillTargets(m_scheme));
    // Of these two buttons, at most one starts enabled. A part with sub-parts must be summed
    // before it can be saved, and `sum` then enables saving; a part without them can be saved at
    // once. With a total of 0 both stay off.
    m_sumButton->setEnabled(m_scheme.total > 0 && m_scheme.hasSubParts());
    m_saveButton->setEnabled(m_scheme.total > 0 && !m_scheme.hasSubParts());
}

// For column 2 of a part in `UM03` the label reads "3" and the test is named `UM03_3`; for the
// total column they are "S" and `UM03`. A part must be chosen, as the pointer is used unchecked;
// `showPart` clears the column lock when there is none.
void PartMarksForm::showOpenColumn(int column)
{
    const QString subPart = QString::number(column + 1);
    m_openColumnLabel->setText(column == kTotalColumn ? "S" : subPart);

    const Part& part = *chosenPart();
    const RecordSubject subject = shownSubject();
    m_answerPanel->setOpenColumn(answer_sheets::MarkColumn{
        .index = column,
        .testName = part.column.toUpper() + (column == kTotalColumn ? QString() : '_' + subPart),
        .fullMark = m_scheme.fullMark(column),
        .headers = {subject.code, subject.title, part.entry, session().QL_TeacCode, session().QL_TeacName}});
}

// The term form just gives its message and closes. The units form puts the failed statement into
// its message and also writes it to a file in the program's folder, where a failure to write is
// ignored.
void PartMarksForm::failToReadScheme(const Error& error)
{
    if (m_variant.parts == Parts::Term)
        return closeWith(task_messages::subjectsTableFail);
    closeWith(messages::fullMarksFail.with(error.statement));
    // Only a trace for whoever looks into it; the teacher has been told already.
    std::ignore = writeText(pathIn(session().ProgPath, {"SQLERROR.TXT"}), error.statement);
}

void PartMarksForm::reloadAndOfferParts()
{
    load();
    // `load` disables the chooser when a part is loaded, so enabling it has to come afterwards.
    m_partChooser->setEnabled(!m_parts.empty());
    m_partChooser->setFocus();
}

void PartMarksForm::sum()
{
    // Whatever the total column held is replaced in the rows by a sum made with the loaded full
    // marks.
    m_grid->pupils().editRows([this](PupilRow& row) { row.values[kTotalColumn] = summedMark(row, m_scheme); });
    m_grid->goToRow(0);
    m_saveButton->setEnabled(true);
}

// The steps are built for the part still chosen, which the disabled chooser keeps equal to the
// loaded one. The form reloads only after a commit; otherwise the grid is not read again and the
// chooser stays locked.
void PartMarksForm::save()
{
    const RecordKey key = session().key();
    const SaveTally tally = saveChangedRows(*this, m_grid->pupils(), partSaveSteps(connection(), key, *chosenPart()));
    m_grid->goToRow(0);
    tell(task_messages::saveSummary.with(key.code, tally.saved, tally.failed));
    if (tally.committed)
        reloadAndOfferParts();
}

void PartMarksForm::revert()
{
    if (mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRevert))
        reloadAndOfferParts();
}

// Leave to drop changed rows is asked before the visit, because the reload afterwards replaces
// them. The subject is read again since its full marks decide which parts are offered; if the
// chosen part is gone, `load` ends with an empty grid.
void PartMarksForm::editSubject()
{
    if (!mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRegister))
        return;
    subject_register::visitRegister(*this, m_variant.registerForm);
    if (!readSubject())
        return;
    listParts();
    load();
}

void PartMarksForm::loadCsv()
{
    const std::optional<int> column = m_columnLock->openColumn();
    if (!column) {
        tell(task_messages::noColumnOpen);
        return;
    }
    // The full mark is copied into the callback, so every text of the file is judged against the
    // column that was open at the start.
    const int fullMark = m_scheme.fullMark(*column);
    loadMarkFile(*this, *m_grid, *column, [fullMark](const QString& text) { return markFileEntry(text, fullMark); });
}

} // namespace quillery::marks
