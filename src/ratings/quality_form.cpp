/*
 * Runs the characteristics form, whose ratings are spread over two grids with one row per pupil in
 * each. `setUp` reads the scheme into `aSubjects` first, as the columns, the list for mark files
 * and both kinds of level depend on it, and then loads the pages. Each page derives its own
 * characteristic levels, while the overall level is derived here because it needs both pages. A
 * save joins the two rows of each pupil by index, so both grids must list the same pupils in the
 * same order.
 */
#include "ratings/quality_form.h"

#include "exchange/spreadsheet_tools.h"
#include "foundation/controls/chooser.h"
#include "foundation/names.h"
#include "platform/status_popup.h"
#include "ratings/messages.h"
#include "ratings/quality_page.h"
#include "ratings/rating.h"
#include "ratings/rating_fill_panel.h"
#include "ratings/rating_store.h"
#include "subject_register/subject_register.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QTabWidget>

#include <utility>

namespace quillery::ratings {

namespace {

// Gives forty names in a fixed order: `Select01` to `Select20`, padded to two digits, then
// `Command10` to `Command29`.
QStringList roomNames()
{
    QStringList names;
    for (int room = 1; room <= 20; ++room)
        names << QString("Select%1").arg(room, 2, 10, QChar('0'));
    for (int number = 10; number <= 29; ++number)
        names << "Command" + QString::number(number);
    return names;
}

/// After a save that could not be read back, nobody knows what the file holds in the cells it tried. Whatever they hold
/// next, the old rating too, must be written again.
void distrustChangedShadows(PupilRow& row)
{
    for (int column = 0; column < std::ssize(row.shadows); ++column) {
        if (row.isChanged(column))
            row.shadows[column] = QString("?");
    }
}

} // namespace

QualityForm::QualityForm(Generation generation, Session& session, QWidget* parent)
    : RatingForm("markquality", generation, session, parent)
{
    // The order matters: the tools take the grids from the pages and the show button from the fill
    // panel.
    buildPages();
    buildFillPanel();
    buildTools();
}

void QualityForm::buildPages()
{
    const QString captions[kPageCount] = {"คุณลักษณะอันพึงประสงค์ 1-4", "คุณลักษณะอันพึงประสงค์ 5-8"};
    m_pageFrame = new QTabWidget;
    m_pageFrame->setObjectName("MarkFrame");
    m_pageFrame->setDocumentMode(true);
    for (int index = 0; index < kPageCount; ++index) {
        QualityPage* page = m_pages[index] = new QualityPage(index, variant().look.rowHeight);
        showPupilsOf(&page->grid());
        // Both pages are connected alike, though only the last has an overall column and so a
        // button that sends this.
        connect(page, &QualityPage::overallWanted, this, &QualityForm::deriveOverall);
        m_pageFrame->addTab(page, captions[index]);
    }

    // Only units count towards the decision, so here the flag stays clear.
    auto* decides = new QCheckBox("ใช้ตัดสิน");
    decides->setObjectName("USXX");
    decides->setToolTip("คำนวณผลการเรียนใหม่เมื่อจัดเก็บ");
    decides->setEnabled(false);
    m_pageFrame->setCornerWidget(decides);
    workArea().addWidget(m_pageFrame, 1);
}

void QualityForm::buildFillPanel()
{
    m_fillPanel = new RatingFillPanel(
        {.texts = {.targetCaption = "เลือกหน่วยย่อย"}, .roomNames = roomNames(), .firstValue = "[X]", .staysOpen = true});
    connect(m_fillPanel, &FillPanel::opening, this, &QualityForm::aimFillPanel);
    // Counterpart of `aimFillPanel`, which makes the pupils tickable as the panel opens.
    connect(m_fillPanel, &FillPanel::dismissed, this, [this] { setTickable(false); });
    workArea().addWidget(m_fillPanel);
}

void QualityForm::buildTools()
{
    QWidgetList saves{makeButton(HoverButton::gbutton, "Command3", faces::save, [this] { save(QualitySave::Usual); })};
    if (variant().hasOlderSave) {
        saves << makeButton("CmdSave", {.icon = "database-check", .toolTip = faces::save.toolTip},
                            [this] { save(QualitySave::Older); });
    }
    addTools(saves);
    addTools({m_fillPanel->showButton()});
    addTools({makeButton("Command21", faces::subjectRegister, [this] { editSubject(); })});
    addPrintTools(qualityPrints());

    // Without this variant the chooser stays null. `setUp` tests for that, and `loadCsv` can only
    // be reached through the tools added here.
    if (variant().loadsCsv) {
        m_csvColumnChooser = new Chooser("FLabel");
        m_csvColumnChooser->setMinimumContentsLength(7);
        addCsvTools(m_csvColumnChooser, [this] { loadCsv(); });
    }
    addTools(
        {new exchange::SpreadsheetTools(*this, {&m_pages[0]->grid(), &m_pages[1]->grid()}, exchange::kQualitySheet)});
}

void QualityForm::setUp()
{
    const Session& state = session();
    setTitle("แบบฟอร์มบันทึกคะแนนคุณลักษณะอันพึงประสงค์ของนักเรียน" + IsLevelYearth(state.vLevel, state.vYearth) + "   ปีการศึกษา "
             + state.EDBE);
    // The scheme must be read before `load`, which hands `aSubjects` to the pages to decide which
    // columns are open.
    if (!readGradeTables() || !readScheme())
        return;
    if (!load())
        return reject();
    noteUnlessShared("QualityStatus", messages::qualityNotShared);
    if (m_csvColumnChooser)
        listCsvColumns();

    // Each page is ready for typing when it comes to the front, and the first ends up with the focus.
    m_pages.back()->enterGrid();
    m_pageFrame->setFocus();
    m_pages.front()->enterGrid();
}

QString QualityForm::pupilLine(const Pupil& pupil, const Row& card) const
{
    const QString line = RatingForm::pupilLine(pupil, card);
    // On the second page the part before the first separator is dropped: `A >> B >> C` becomes `B
    // >> C`. A line without a separator becomes empty.
    return m_pageFrame->currentIndex() == 0 ? line : line.section(" >> ", 1);
}

bool QualityForm::readScheme()
{
    if (!readSubject())
        return false;
    const QString code = session().key().code;
    const auto scheme = readQualityScheme(connection(), code);
    // A failed read and a subject that is not there are told apart, each with its own message.
    // Either one closes the form, and the result follows from that.
    if (scheme && !scheme->isEmpty())
        aSubjects = (*scheme)[0];
    else
        closeWith(scheme ? task_messages::subjectsMissing.with(code) : task_messages::subjectsFail);
    return !isClosed();
}

bool QualityForm::load()
{
    auto rows = readQualityRatings(connection(), session().cipher, session().key());
    if (!rows) {
        tell(task_messages::registerTableFail);
        return false;
    }
    for (int page = 0; page < kPageCount; ++page)
        m_pages[page]->load(std::move((*rows)[page]), aSubjects);
    return true;
}

// The entries must be spelled like the column names, because `loadCsv` finds the column by
// comparing them. It only appends, so a second call would double the list.
void QualityForm::listCsvColumns()
{
    m_csvColumnChooser->addItem(kNoColumn);
    for (int characteristic = 1; characteristic <= kCharacteristicCount; ++characteristic) {
        if (isAssessed(aSubjects, characteristic))
            m_csvColumnChooser->addItem("QM" + QString::number(characteristic));
    }
    m_csvColumnChooser->addItem("QGrade");
}

QualityRows QualityForm::rowsAt(int index) const
{
    // Points into the grids' own rows, so the result must not be kept beyond the next `load`,
    // which replaces them. `at` throws if either page is shorter than the index.
    return {&m_pages[0]->grid().pupils().rows().at(index), &m_pages[1]->grid().pupils().rows().at(index)};
}

void QualityForm::aimFillPanel()
{
    // On the same page as last time the panel keeps its chosen column.
    const QualityPage* page = m_pages.at(m_pageFrame->currentIndex());
    // The exchange notes the page in front and yields the one listed before. That is null at the
    // first opening, so the targets are then set in any case.
    if (std::exchange(m_filledPage, page) != page)
        m_fillPanel->setTargets(&page->grid(), page->fillTargets());
    setTickable(true);
}

void QualityForm::setTickable(bool tickable)
{
    // Both pages are switched, so that dismissing the panel ends the ticking whichever page is in
    // front.
    for (const QualityPage* page : m_pages)
        page->grid().pupils().setTickable(tickable);
}

void QualityForm::deriveOverall(int column)
{
    // `column` counts on the last page, where the button stands. The characteristic levels are
    // taken as they are, so those must be derived or typed first.
    m_pages.back()->derive(column, [this](int row) { return overallLevel(rowsAt(row), aSubjects); });
    // `derive` moves only the last page's grid to the top; this brings the first one along.
    m_pages.front()->grid().goToRow(0);
}

void QualityForm::save(QualitySave manner)
{
    std::vector<QualityRows> pupils;
    for (int index = 0; index < m_pages.front()->grid().pupils().rowCount(); ++index)
        pupils.push_back(rowsAt(index));

    const RecordKey key = session().key();
    const SaveTally tally = saveQualityRatings(*this, pupils, manner);
    hideStatus();
    tell(task_messages::saveSummary.with(key.code, tally.saved, tally.failed));
    if (tally.committed) {
        xDisplay("Q-" + key.code + '-' + key.teacher);
        // The pointers in `pupils` are stale once this succeeds. If it fails, the grids keep their
        // rows, and the changed cells are marked so that the next save writes them again.
        if (!load()) {
            for (const QualityPage* page : m_pages)
                page->grid().pupils().editRows(distrustChangedShadows);
        }
    }
}

void QualityForm::editSubject()
{
    // `aSubjects` takes the new flags at once, so levels derived from now on follow them, while
    // the columns and their locks stay as last loaded.
    subject_register::visitRegister(*this, variant().registerForm);
    // No load follows: it would drop the ratings that are not saved yet.
    std::ignore = readScheme();
}

void QualityForm::loadCsv()
{
    // Each page is asked in turn, as the entry does not tell where its column stands. An entry
    // that names no column on either page ends in the message.
    for (const QualityPage* page : m_pages) {
        if (const auto column = page->columnNamed(m_csvColumnChooser->currentText()))
            return loadMarkFile(*this, page->grid(), *column, levelFileEntry);
    }
    tell(messages::noColumnChosen);
}

} // namespace quillery::ratings
