/*
 * Lets the user run one of three calculations, shows its table in a grid, stores its figures and
 * then prints or saves the table. Each run method reads marks, passes the result through pupilsOf,
 * which stops the run on a failed read, and gives the calculation to present. That method fills
 * the model, remembers the mode and writes the figures to the subject's row. print and save take
 * the table from the model and the titles and names from m_mode, so they do nothing until a
 * calculation has succeeded, or when the latest one was refused.
 */
#include "reports/t_score_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/record_file.h"
#include "foundation/text.h"
#include "platform/files.h"
#include "platform/report/report.h"
#include "platform/spreadsheet/xls_writer.h"
#include "reports/calculation_model.h"
#include "reports/logo.h"
#include "reports/messages.h"
#include "reports/t_score_store.h"
#include "task_form/messages.h"
#include "task_form/task_form.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>

namespace quillery::reports {

// The form keeps a pointer to the mode in use, so a mode has to outlive the form; the constants
// below do.
struct TScoreForm::Mode {
    QString name;
    QStringList captions;
    bool hasScores;
    QString filePrefix;
    QString layout;
    QString title;
};

namespace {

// Must stay above the modes that copy it: objects of one file are initialised in the order of
// their definitions, and a mode defined earlier would copy a list not yet built.
const QStringList kScoreCaptions{"คะแนน", "Z Score", "T Score"};

// Four captions for CL1 to CL4, which tTest fills with the two marks, the gain and its square. The
// score modes caption three, since addScores puts the mark, Z and T there and a plain 0 in CL4.
const TScoreForm::Mode kTTest{"T Test",      {"Pre-Test", "Post-Test", "d", "d2"},
                              false,         "TTEST_",
                              "ledra_ttest", "ตารางแสดงผลสัมฤทธิ์ทางการเรียนก่อนเรียน(Pre-Test) และหลังเรียน (Post-Test)"};
const TScoreForm::Mode kTestScores{
    "T Score", kScoreCaptions,  true,
    "TSCORE_", "ledra_tscore1", "ตารางแสดงค่า T เฉลี่ยผลสัมฤทธิ์ทางการเรียนก่อนเรียน(Pre-Test) และหลังเรียน (Post-Test)"};
const TScoreForm::Mode kYearScores{
    "T Score2", kScoreCaptions,  true,
    "TSCORE2_", "ledra_tscore2", "ตารางแสดงค่า T เฉลี่ยผลสัมฤทธิ์ทางการเรียนปลายภาคเรียนที่แล้วและปลายภาคเรียนปัจจุบัน"};

constexpr int kToolsWidth = 228;

QVBoxLayout* layoutOn(Card* card)
{
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing);
    layout->setSpacing(theme::kSpacing / 2);
    return layout;
}

/// Returns a handle of the session's connections, or 0 or less.
int openEarlierRecord(Session& session, QWidget* parent, const RecordKey& key, const QString& path)
{
    if (!isOldRecord(key))
        return QuilleryOpenDataBase(session, parent, key, session.QL_Path);
    // This gives a connection and not a handle, so it is handed over to the session's connections
    // to get one. A failed connect becomes 0, which the caller takes for a failure.
    auto connection = connectOldRecord(session, path);
    return connection ? session.connections.add(std::move(*connection)) : 0;
}

} // namespace

TScoreForm::TScoreForm(Session& session, QWidget* parent)
    : Form("ledraii_tcalculation", session, parent), m_model(new CalculationModel(this))
{
    setWindowTitle("T Calculation Module");
    coverMainWindow(kCurrentLook.size, kCurrentLook.background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    auto* body = new QHBoxLayout;
    layout->addLayout(buildHeader());
    layout->addLayout(body, 1);
    // The tools come first for the Tab key, since the grid is empty until one of them is used.
    body->addWidget(buildTools());
    body->insertWidget(0, buildGrid(), 1);
    // Last, because it sets the tool tip of the print button, which buildTools creates.
    setMode(nullptr);
}

QLayout* TScoreForm::buildHeader()
{
    const Session& state = session();
    m_calculationName = makeLabel("Label2", windowTitle(), theme::Text::Heading, theme::kOnBrand);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(m_calculationName);
    lines->addWidget(makeLabel("filename",
                               "รายวิชา  " + state.QL_Code + "  " + state.QL_Title + "   ครูผู้สอน " + state.QL_TeacCode
                                   + "  " + state.QL_TeacName,
                               theme::Text::Body, theme::kOnBrand));

    auto* header = new QHBoxLayout;
    header->setSpacing(theme::kMargin);
    header->addWidget(makeLogo("Image1", 48, *this));
    header->addLayout(lines, 1);
    return header;
}

QWidget* TScoreForm::buildGrid()
{
    m_grid = new QTableView;
    m_grid->setObjectName("Grid1");
    // Before the header is set up, since it has no sections to resize until the model gives it
    // columns.
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(kCurrentLook.rowHeight);

    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(24);
    // One width per model column, by index. An entry left out would count as 0, and the name
    // column's entry has no lasting effect because Stretch sizes it.
    constexpr int kWidths[CalculationModel::ColumnCount] = {46, 64, 0, 68, 72, 72, 52, 28, 28, 76};
    for (int column = 0; column < CalculationModel::ColumnCount; ++column)
        header->resizeSection(column, kWidths[column]);
    header->setSectionResizeMode(CalculationModel::NameColumn, QHeaderView::Stretch);

    auto* card = new Card;
    layoutOn(card)->addWidget(m_grid);
    return card;
}

QWidget* TScoreForm::buildTools()
{
    auto* card = new Card;
    card->setFixedWidth(kToolsWidth);
    QVBoxLayout* layout = layoutOn(card);

    layout->addWidget(makeHeading("ก่อนเรียนกับหลังเรียน"));
    layout->addWidget(makeCalculationButton(
        "Command1", {"T Test", "calculator", "T-Test for Paired Samples [Pre&PostTest]"}, &TScoreForm::runTTest));
    layout->addWidget(makeCalculationButton("Command2", {"T Score1", "graph-up-arrow", "T Score Pretest&PostTest"},
                                            &TScoreForm::runTestScores));

    layout->addSpacing(theme::kMargin);
    layout->addWidget(makeHeading("ปีที่แล้วกับปีปัจจุบัน"));
    layout->addLayout(buildComparisonBoxes());
    layout->addWidget(makeCalculationButton("Command3", {"T Score2", "calendar2-range", "T Score ผลสัมฤทธิ์ปีที่แล้วกับปีปัจจุบัน"},
                                            &TScoreForm::runYearScores));

    layout->addSpacing(theme::kMargin);
    layout->addWidget(makeHeading("ตารางการคำนวณ"));
    m_printButton = new HoverButton(HoverButton::ybutton, "CmdPrint", {"พิมพ์", "printer"});
    auto* saveButton = new HoverButton(HoverButton::gbutton, "Rbutton3",
                                       {"บันทึกเป็น Excel", "file-earmark-spreadsheet", "บันทึกตารางการคำนวณ"});
    auto* closeButton = new HoverButton(HoverButton::rbutton, "Rbutton1", {"สิ้นสุด", "box-arrow-right", "ยกเลิก"});
    onClick(m_printButton, [this] { print(); });
    onClick(saveButton, [this] { save(); });
    onClick(closeButton, [this] { reject(); });
    layout->addWidget(m_printButton);
    layout->addWidget(saveButton);
    layout->addStretch();
    layout->addWidget(closeButton);
    return card;
}

QLayout* TScoreForm::buildComparisonBoxes()
{
    // Each box is tied to its key field by a pointer to member, so the same pair fills the box
    // here and is read back in runYearScores.
    const struct {
        const char* name;
        const char* caption;
        QString RecordKey::*field;
    } boxes[] = {{"OldCode", "รหัสวิชา", &RecordKey::code},
                 {"OldTeacCode", "รหัสครู", &RecordKey::teacher},
                 {"OldYearth", "ชั้นปีที่", &RecordKey::yearth},
                 {"OldEDBE", "จากปีการศึกษา", &RecordKey::schoolYear},
                 {"OldTerm", "ภาคเรียนที่", &RecordKey::term}};
    // The boxes start on the session's own record one year back: a session in 2560 proposes 2559.
    RecordKey lastYear = session().key();
    lastYear.schoolYear = ZStr(lastYear.schoolYear.toInt() - 1, 4);

    auto* layout = new QFormLayout;
    layout->setHorizontalSpacing(theme::kSpacing);
    for (const auto& [name, caption, field] : boxes) {
        auto* box = new QLineEdit(lastYear.*field);
        box->setObjectName(name);
        box->setAccessibleName(caption);
        layout->addRow(makeCaption(caption), box);
        m_comparisonBoxes.append({box, field});
    }
    return layout;
}

Button* TScoreForm::makeCalculationButton(const QString& name, const ButtonFace& face, void (TScoreForm::*calculate)())
{
    auto* button = new HoverButton(HoverButton::bbutton, name, face);
    // The face is captured by value because the callers pass a temporary. The heading changes
    // before the calculation runs, so it names the chosen one even if that is then refused.
    onClick(button, [this, face, calculate] {
        m_calculationName->setText(face.toolTip);
        (this->*calculate)();
    });
    return button;
}

void TScoreForm::runTTest()
{
    // tTest returns a plain Calculation, so present gets a filled optional and does not take its
    // refusal path here.
    if (const auto pupils = pupilsOf(readTestMarks(session())))
        present(kTTest, tTest(*pupils));
}

void TScoreForm::runTestScores()
{
    if (const auto pupils = pupilsOf(readTestMarks(session())))
        present(kTestScores, testTScores(*pupils));
}

void TScoreForm::runYearScores()
{
    // Fields without a box keep the session's value.
    RecordKey key = session().key();
    for (const auto& [box, field] : std::as_const(m_comparisonBoxes))
        key.*field = xTrim(box->text());

    const auto earlier = readEarlierYear(key);
    if (!earlier)
        return;
    // The present year comes from the form's own connection and the session's key, whatever was
    // typed in the boxes.
    if (const auto pupils = pupilsOf(readTotalMarks(connection(), session().cipher, session().key())))
        present(kYearScores, yearTScores({key.schoolYear, *earlier}, {session().EDBE, *pupils}));
}

std::optional<Table> TScoreForm::readEarlierYear(const RecordKey& key)
{
    Session& state = session();
    // Old and newer records differ in the separator of their file names, so the key's year decides
    // which file to look for.
    const QChar separator = isOldRecord(key) ? kOldRecordSeparator : kRecordSeparator;
    const QString path = recordPathIn(state, state.QL_Path, key, separator);
    // Checked before opening, so that a record that is absent gets its own message and not the one
    // for a failed connection.
    if (!QFileInfo(path).isFile()) {
        tell(record_messages::notInstalled.with(
            QDir::toNativeSeparators(state.QL_Path + '/' + recordStem(key, separator) + ".AccDB")));
        return std::nullopt;
    }
    const int handle = openEarlierRecord(state, this, key, path);
    if (handle <= 0) {
        tell(record_messages::connectFail.with(path));
        return std::nullopt;
    }
    // Runs when the method is left, after the marks on the next line have been read, so the handle
    // is released whether or not the read succeeds.
    const auto disconnect = qScopeGuard([&] { state.connections.disconnect(handle); });
    return pupilsOf(readTotalMarks(state.connections[handle], state.cipher, key));
}

std::optional<Table> TScoreForm::pupilsOf(Result<Table> read)
{
    if (read)
        return std::move(*read);
    // Asks the form to close; the empty result then keeps the caller from calculating.
    closeWith(task_messages::registerTableFail);
    return std::nullopt;
}

void TScoreForm::present(const Mode& mode, const std::optional<Calculation>& calculation)
{
    // A refused calculation puts an empty table in the grid, so that no rows of an earlier run
    // stay under the new heading.
    m_model->setTable(calculation.value_or(Calculation()).CalTab, mode.captions, mode.hasScores);
    setMode(calculation ? &mode : nullptr);
    if (!calculation) {
        tell(messages::tooFewMarks);
        return;
    }
    // tTest leaves the figures empty when both means are 0; the table is shown, but the subject's
    // row keeps what it had.
    if (calculation->figures.isEmpty())
        return;
    // A failed update is only reported: the table and the mode are set already, so printing and
    // saving still work.
    if (const Status saved = saveFigures(connection(), session().key().code, calculation->figures); !saved)
        tell(messages::updateFail.with(saved.error().statement));
}

void TScoreForm::setMode(const Mode* mode)
{
    m_mode = mode;
    m_printButton->setToolTip(mode ? mode->name : "T Calculation");
}

void TScoreForm::print()
{
    if (!m_mode)
        return;
    const Session& state = session();
    Report report{m_mode->layout, m_model->table()};
    report.variables = {{"Header0", m_mode->title},
                        {"Header1", "รหัสวิชา " + state.QL_Code + "   รายวิชา " + state.QL_Title + "   ภาคเรียนที่ "
                                        + state.vTerm + "   ชั้นปีที่ " + state.vYearth + "   ปีการศึกษา " + state.EDBE},
                        {"Header2", "รหัสครูผู้สอน " + state.QL_TeacCode + "   " + state.QL_TeacName},
                        {"footer0", "รายงานจากโปรแกรม " + state.ProgName},
                        {"TeacherName", state.QL_TeacName}};
    runReport(this, state.ProgPath, report, Destination::PreviewWindow);
}

void TScoreForm::save()
{
    if (!m_mode)
        return;
    const QString ending = ".XLS";
    const QString name = m_mode->filePrefix + recordStem(session().key(), '_') + ending;
    const QString path = pathIn(session().QL_Path, {name});
    Table table = m_model->table();
    table.removeColumns({kGroupColumn});

    // Both kinds of T-score are reported as "T Score", since hasScores is true for each. The path
    // is shown without its four-character ending.
    if (const Status written = writeXls(path, table); written)
        tell(messages::tableSaved.with(m_mode->hasScores ? "T Score" : "T Test", path.chopped(ending.size())));
    else
        tell(messages::tableNotSaved.with(name, written.error().text));
}

} // namespace quillery::reports
