/*
 * Runs the literacy form around one grid, whose columns follow the subject's scheme. `load` reads
 * the subject, the ratings and the scheme, and `showRatings` then rebuilds columns, fill targets
 * and buttons from them. Where the subject uses items, the path to storage is typing, `sum`, then
 * `save`, which the buttons enforce; otherwise the overall level is typed and saved directly. A
 * committed save, a revert and a visit to the register all end in a fresh `load`, which replaces
 * what the grid holds.
 */
#include "ratings/literacy_form.h"

#include "exchange/spreadsheet_tools.h"
#include "foundation/controls/labels.h"
#include "platform/status_popup.h"
#include "ratings/messages.h"
#include "ratings/rating.h"
#include "ratings/rating_fill_panel.h"
#include "ratings/rating_store.h"
#include "ratings/standing_rating_check.h"
#include "subject_register/subject_register.h"
#include "task_form/column_lock.h"
#include "task_form/column_strip.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QComboBox>

namespace quillery::ratings {

namespace {

// The items come first and the overall level last, so that its index equals `kOverallColumn`;
// `sum` and `fillTargets` rely on that.
std::vector<ValueColumn> gridColumns(const LiteracyScheme& scheme)
{
    std::vector<ValueColumn> columns;
    for (int item = 0; item < kLiteracyItemCount; ++item) {
        const QString number = QString::number(item + 1);
        columns.push_back({"UM" + number, "อ" + number, scheme.isUsable(item), ratingRule()});
    }
    columns.push_back({"UM", "อ่าน", true, ratingRule()});
    return columns;
}

// With items the overall level is no target, since `sum` derives it. Flags 1, 0, 2, 0, 0 give two
// targets, labelled 1 and 3, for the columns 0 and 2.
std::vector<FillTarget> fillTargets(const LiteracyScheme& scheme)
{
    if (!scheme.hasItems())
        return {{"หน่วยรวม", kOverallColumn}};
    std::vector<FillTarget> targets;
    for (int item = 0; item < kLiteracyItemCount; ++item) {
        if (scheme.isUsable(item))
            targets.push_back({"หน่วยที่ " + QString::number(item + 1), item});
    }
    return targets;
}

} // namespace

LiteracyForm::LiteracyForm(Generation generation, Session& session, QWidget* parent)
    : RatingForm("markliterature", generation, session, parent)
{
    // The work area comes first, because the tools and the earlier controls use its grid, column
    // lock and fill panel. The scheme is still all zero here, so the item columns start unusable
    // until `load` brings the real flags.
    buildWorkArea();
    buildTools();
    if (variant().showsCodes)
        buildEarlierControls();
}

void LiteracyForm::buildWorkArea()
{
    m_grid = new PupilGrid("GridX", variant().look.rowHeight, {}, gridColumns(m_scheme));
    // Here a rating is checked as the cursor leaves it, also one that was loaded and not typed.
    new StandingRatingCheck(m_grid);
    showPupilsOf(m_grid);

    auto* strip = new ColumnStrip(m_grid, 2);
    strip->placeLeading(makeListHeading());
    m_columnLock = new ColumnLock(m_grid, strip,
                                  {.captions = QStringList(kLiteracyItemCount),
                                   .computed = {{.request = {.caption = "?", .toolTip = "ขอกรอกช่องรวม"}}}});
    m_fillPanel = new RatingFillPanel({});

    workArea().addWidget(strip);
    workArea().addWidget(m_grid, 1);
    workArea().addWidget(m_fillPanel);
}

void LiteracyForm::buildTools()
{
    m_sumButton = makeButton(HoverButton::bbutton, "CmdSUM", faces::sum, [this] { sum(); });
    m_saveButton = makeButton(HoverButton::gbutton, "CmdSave", faces::save, [this] { save(); });
    addTools({m_sumButton, m_saveButton});
    addTools({m_fillPanel->showButton()});
    addTools({makeButton("CmdRevert", faces::revert, [this] { revert(); })});
    addTools({makeButton("Command21", faces::subjectRegister, [this] { editSubject(); })});
    addPrintTools(literacyPrints());
    if (variant().loadsCsv)
        buildCsvTools();
    addTools({new exchange::SpreadsheetTools(*this, {m_grid}, exchange::kLiteracySheet)});
}

void LiteracyForm::buildCsvTools()
{
    QLabel* label = makeHeading(kNoColumn, "FLabel");
    label->setAlignment(Qt::AlignCenter);
    // This is the one place that sets `m_csvColumn`, so the label and the column that `loadCsv`
    // fills stay the same.
    connect(m_columnLock, &ColumnLock::opened, this, [this, label](int column) {
        m_csvColumn = column;
        label->setText(m_grid->pupils().valueColumn(column).name);
    });
    addCsvTools(label, [this] { loadCsv(); });
}

void LiteracyForm::buildEarlierControls()
{
    // These two fill nothing: that is the panel's work.
    codeLine().addWidget(makeRatingChooser());
    codeLine().addWidget(makeButton("Command3", {.icon = "check-lg", .toolTip = faces::save.toolTip}, [this] {
        const FillTarget* chosen = m_fillPanel->target();
        // Without a chosen target the entry is left empty and the message stands alone.
        xDisplay((chosen ? chosen->entry : QString()) + messages::notReady);
    }));
    addLogo("book");
}

void LiteracyForm::setUp()
{
    setTitle("แบบฟอร์มบันทึกคะแนนอ่านคิดวิเคราะห์เขียนของนักเรียน" + classAndTerm());
    if (readGradeTables())
        load();
    // `load` may have closed the form after a failed read, and then a notice about the subject
    // would be out of place.
    if (!isClosed())
        noteUnlessShared("LiteratureStatus", messages::literacyNotShared);
}

void LiteracyForm::load()
{
    if (!readSubject())
        return;
    // Both reads finish before the scheme or the grid is touched, so a failure never leaves new
    // rows under old columns.
    auto rows = readLiteracyRatings(connection(), session().cipher, session().key());
    if (!rows)
        return closeWith(task_messages::registerTableFail);
    const auto scheme = readLiteracyScheme(connection(), session().key().code);
    if (!scheme)
        return closeWith(task_messages::subjectsTableFail);
    // Must precede `showRatings`, which takes the columns, the fill targets and the button states
    // from `m_scheme`.
    m_scheme = *scheme;
    showRatings(std::move(*rows));
}

void LiteracyForm::showRatings(std::vector<PupilRow> rows)
{
    m_grid->setRows(std::move(rows));
    const std::vector<ValueColumn> columns = gridColumns(m_scheme);
    for (int column = 0; column < std::ssize(columns); ++column)
        m_grid->pupils().setValueColumn(column, columns[column]);
    m_columnLock->reset();

    m_fillPanel->dismiss();
    // The flags may have changed since the last load, so the targets are listed anew; an old one
    // could point to an item that is no longer usable.
    m_fillPanel->setTargets(m_grid, fillTargets(m_scheme));
    m_columnLock->focusFirst();
    // The save waits for the sum, so that items are not stored without the level that they give.
    m_sumButton->setEnabled(m_scheme.hasItems());
    m_saveButton->setEnabled(!m_scheme.hasItems());
}

void LiteracyForm::sum()
{
    // Overwrites the overall level in the rows it edits, also one that was loaded. Only items
    // flagged 1 enter it, so a rating in an item flagged 2 leaves the level as it is.
    m_grid->pupils().editRows([this](PupilRow& row) { row.values[kOverallColumn] = literacyLevel(row, m_scheme); });
    m_grid->goToRow(0);
    m_saveButton->setEnabled(true);
}

void LiteracyForm::save()
{
    const RecordKey key = session().key();
    const SaveTally tally = saveChangedRows(*this, m_grid->pupils(), literacySaveSteps(connection(), key));
    m_grid->goToRow(0);
    tell(task_messages::saveSummary.with(key.code, tally.saved, tally.failed));
    // Without a commit the grid keeps the typed ratings, so that the teacher can try again; a load
    // would replace them with the stored ones.
    if (tally.committed)
        load();
}

void LiteracyForm::revert()
{
    if (mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRevert))
        load();
}

void LiteracyForm::editSubject()
{
    if (!mayDrop(m_grid->pupils().changedRowCount(), task_messages::confirmRegister))
        return;
    // A register that could not be set up has changed nothing, and a load would drop the ratings not yet saved.
    if (subject_register::visitRegister(*this, variant().registerForm))
        load();
}

void LiteracyForm::loadCsv()
{
    // Tested as an optional and not by value, since the first item is column 0.
    if (m_csvColumn)
        loadMarkFile(*this, *m_grid, *m_csvColumn, literacyFileEntry);
    else
        tell(messages::noColumnChosen);
}

} // namespace quillery::ratings
