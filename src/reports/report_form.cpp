/*
 * Builds the report window and connects its buttons to a RecordPrinter. The constructor lays out
 * the widgets for the variant; setUp then reads the register, grades, subject, school, teacher and
 * room counts, and shows them once those reads have succeeded. The printer is made as its last
 * step, so the print handlers depend on setUp having reached its end. Printing the record takes
 * the ticked rooms, pages and options as they stand at the click. Statistics pages send their
 * chart text back to the window's chart.
 */
#include "reports/report_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/names.h"
#include "foundation/record_file.h"
#include "foundation/text.h"
#include "reports/grade_chart.h"
#include "reports/logo.h"
#include "reports/print_choices.h"
#include "reports/pupil_lists.h"
#include "reports/report_store.h"
#include "reports/room_grid.h"
#include "reports/tallies.h"
#include "session/school_form.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"
#include "task_form/subject_store.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScopeGuard>

namespace quillery::reports {

namespace {

// Positions in the cells that showPupils builds, which must follow the column list in
// buildPupilList. The grade is second in both, so GradeColumn is 1; a cell put before it would
// make the row colours test another value.
enum ValueColumnIndex { TotalColumn, GradeColumn };

constexpr QColor kOrdinaryRow{255, 255, 255};
constexpr QColor kUnusualRow{255, 229, 186};
constexpr int kHeadingHeight = 28;
constexpr int kGap = 2 * theme::kSpacing;

/// `content` under a heading, which may end with some `tools`.
QLayout* panel(const QString& heading, QWidget* content, const QWidgetList& tools = {})
{
    auto* top = new QHBoxLayout;
    top->setSpacing(theme::kSpacing / 2);
    // The strut gives the heading line a least height of 28, the same as the room buttons, so that
    // neighbouring panels with and without tools start their content level.
    top->addStrut(kHeadingHeight);
    top->addWidget(makeHeading(heading), 1);
    for (QWidget* tool : tools)
        top->addWidget(tool);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(content, 1);
    return layout;
}

/// Panels side by side, each with its share of the spare width.
QLayout* band(std::initializer_list<std::pair<QLayout*, int>> panels)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(kGap);
    for (const auto& [content, share] : panels)
        layout->addLayout(content, share);
    return layout;
}

} // namespace

ReportForm::ReportForm(const ReportVariant& variant, Session& session, QWidget* parent)
    : TaskForm(variant.name, variant.look, session, parent), m_chart(new GradeChart("Oleboundcontrol1")),
      m_rooms(new RoomGrid("GridY")), m_pages(new PageTicks), m_options(new OptionGroups),
      m_test(new Chooser("Item_Name"))
{
    buildTitle(variant);
    buildWorkArea(variant);
    buildTools(variant);
}

void ReportForm::buildTitle(const ReportVariant& variant)
{
    // It needs two lines, and reads best with the year and the term on the second.
    setTitle("พิมพ์รายงานแบบบันทึกผลการเรียนประจำรายวิชาของนักเรียน" + classAndTerm().replace("   ", "\n"));
    titleLine().setSpacing(theme::kSpacing);
    titleLine().addWidget(makeLabel("taskLabel", session().LedraProgName, theme::Text::Heading,
                                    variant.isEarlier ? theme::kOnBrandSoft : theme::kOnBrand));
    // The title is set for both variants; the current one then hides it and has no logo.
    if (variant.isEarlier)
        titleLine().addWidget(makeLogo("LogoImage", 40, *this));
    else
        hideTitle();
}

void ReportForm::buildWorkArea(const ReportVariant& variant)
{
    QLayout* pupils = buildPupilList(variant.look.rowHeight);
    QLayout* chart = panel("จำนวนนักเรียนตามระดับผลการเรียน", m_chart);
    QLayout* rooms = buildRoomList();
    QLayout* pages = panel("หน้าที่จะพิมพ์", m_pages);
    QLayout* options = panel("วิธีพิมพ์", m_options);

    // The panels are made without a parent and get one by being added, so both arrangements must
    // take all five. Building them also creates m_pupils, which setUp fills.
    workArea().setSpacing(theme::kSpacing);
    if (variant.isEarlier) {
        workArea().addLayout(pupils, 1);
        workArea().addLayout(band({{rooms, 1}, {pages, 0}}));
        workArea().addLayout(band({{chart, 1}, {options, 0}}));
    } else {
        workArea().addLayout(band({{pupils, 5}, {chart, 3}}), 1);
        workArea().addLayout(band({{rooms, 1}, {pages, 0}, {options, 0}}));
    }
}

QLayout* ReportForm::buildPupilList(int rowHeight)
{
    // Nothing here is stored, so nothing can be typed: a grade that seemed changed would print as it was.
    m_pupils = new PupilGrid(
        "GridX", rowHeight, {.remark = {}},
        {{"TotalMark", "คะแนน"}, {"Grade", "เกรด"}, {"QGrade", "คุณฯ"}, {"LGrade", "อ่านฯ"}, {"nOrder", "ลำดับ"}});
    m_pupils->hideColumn(PupilModel::TickSection);
    m_pupils->setNamesClickable(true);
    m_pupils->pupils().setRowColours([](const PupilRow& row) {
        return isOrdinaryGrade(row.values[GradeColumn].text()) ? kOrdinaryRow : kUnusualRow;
    });
    connect(m_pupils, &PupilGrid::pupilClicked, this,
            [this](const Pupil& pupil) { runAction(this, [&] { showstudentpict(pupil); }); });
    return panel("รายชื่อนักเรียน", m_pupils);
}

QLayout* ReportForm::buildRoomList()
{
    const QWidgetList buttons{
        makeButton("Command1", {.caption = "/", .toolTip = "เลือกทั้งหมด"}, [this] { m_rooms->tickAll(true); }),
        makeButton("Command2", {.caption = "X", .toolTip = "ไม่เลือกทั้งหมด"}, [this] { m_rooms->tickAll(false); })};
    for (QWidget* button : buttons)
        button->setFixedSize(40, kHeadingHeight);
    return panel("ห้องที่จะพิมพ์", m_rooms, buttons);
}

void ReportForm::buildTools(const ReportVariant& variant)
{
    addTools(
        {makeButton(HoverButton::ybutton, "CmdPrint1", {"พิมพ์ ปพ.5", "printer", "พิมพ์คะแนนหน่วยการเรียนรู้ตามห้อง"}, [this] {
            // The widgets are read at the click, and m_printer is dereferenced only then; it is
            // still empty while the tools are being built.
            m_printer->printRecord(m_rooms->tickedRooms(), m_pages->tickedPages(), m_options->options());
        })});
    addTools(
        {makeButton(HoverButton::ybutton, "Command3", {"รายชื่อสอบไม่ผ่าน", "person-x", "พิมพ์รายชื่อนักเรียนสอบไม่ผ่านตามห้อง"},
                    [this] { m_printer->printFailList(m_rooms->tickedRooms(), m_options->options()); })});
    if (variant.isEarlier)
        buildPageButtons();
    else
        addTools({makeButton("Command4", {"ข้อมูลโรงเรียน", "building", "ปรับข้อมูลโรงเรียน"}, [this] { editSchool(); })});

    addToolHeading("พิมพ์วิเคราะห์ข้อสอบฉบับ");
    // The width follows the ten characters set below, not the longest entry: the names arrive
    // later, in showTests, and would otherwise widen the box.
    m_test->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_test->setMinimumContentsLength(10);
    addTools({m_test, makeButton(HoverButton::ybutton, "PrnAnalysis",
                                 {.icon = "clipboard-data", .toolTip = "พิมพ์ผลวิเคราะห์ข้อสอบ"},
                                 [this] { m_printer->printAnalysis(m_test->currentText()); })});
}

void ReportForm::buildPageButtons()
{
    constexpr int kLineWidth = 250;
    addToolHeading("พิมพ์หน้าเดียว ของห้องที่พิมพ์ล่าสุด");
    QWidgetList line;
    int width = 0;
    // A line is closed at two buttons, or earlier when the next would pass 250. Widths of 100, 120
    // and 60 give a line of two and a line of one; 140 and 130 already need two lines.
    for (const RecordPage& page : recordPages()) {
        if (page.button.isEmpty())
            continue;
        // `page` is captured by reference, which holds because recordPages returns a static list;
        // looping over a local copy would leave the handlers with dangling references.
        Button* button = makeButton(HoverButton::ybutton, page.button, {page.buttonCaption},
                                    [this, &page] { m_printer->printAlone(page, m_options->options()); });
        button->setFont(theme::font(theme::Text::Small));
        if (line.size() == 2 || width + button->sizeHint().width() > kLineWidth) {
            addTools(std::exchange(line, {}));
            width = 0;
        }
        line << button;
        width += button->sizeHint().width();
    }
    addTools(line);
}

template <typename T>
bool ReportForm::succeeded(const Result<T>& read, const Message& failure)
{
    if (!read)
        closeWith(failure);
    return static_cast<bool>(read);
}

void ReportForm::setUp()
{
    // The reads come first and stop at the first failure, so a form that is closing has not been
    // half filled. No room is given: the list and the first chart cover all rooms.
    const auto pupils = readRegister(session(), std::nullopt);
    if (!succeeded(pupils, task_messages::registerTableFail))
        return;
    const auto grades = readGradeList(connection());
    // The order in the condition counts: readSubject is not tried after failed grades. It must
    // come before the printer is made, which is handed aSubjects and aSubjects2.
    if (!succeeded(grades, task_messages::gradeFail) || !readSubject())
        return;
    const auto school = readSchoolRow(connection(), session().School_Code);
    if (!succeeded(school, task_messages::schoolFail))
        return;
    const auto teacher = readTeacher(connection(), session().key().teacher);
    if (!succeeded(teacher, task_messages::teachersFail))
        return;
    const auto rooms = readRoomCounts(connection());
    if (!succeeded(rooms, task_messages::registerTableFail))
        return;

    showPupils(*pupils);
    m_chart->setData(chartText(gradeTally(*grades, *pupils), session().QL_Code));
    m_rooms->setRooms(*rooms, IsLevelYearth(session().vLevel, session().vYearth));
    // Nothing is ticked at the start, so printing makes no pass until the teacher picks a room.
    m_rooms->tickAll(false);
    showTests();
    // The printer keeps a reference to this form and is its member, so it does not outlive it.
    // School, teacher and grades are those read here, while the pupils are read again for each
    // pass.
    m_printer.emplace(*this, RecordSources{aSubjects, aSubjects2, *school, *teacher, *grades},
                      [this](const QString& text) { m_chart->setData(text); });
}

void ReportForm::showPupils(const Table& pupils)
{
    std::vector<PupilRow> rows;
    for (const Row& row : pupils) {
        Pupil pupil = pupilOf(row);
        pupil.NameX = fullName(row);
        // The order number comes from the rows already in place: with two of them, the next pupil
        // gets 3.
        rows.emplace_back(std::move(pupil), std::vector<Cell>{row.integer("TotalMark"), xTrim(row.text("Grade")),
                                                              xTrim(row.text("QGrade")), xTrim(row.text("LGrade")),
                                                              static_cast<int>(rows.size()) + 1});
    }
    m_pupils->setRows(std::move(rows));
}

void ReportForm::showTests()
{
    // A record need not have the tables of the item analysis.
    if (const auto names = readTestNames(connection())) {
        m_test->addItems(*names);
        // Selects the last name read. Without names the index is -1, which Qt takes as no
        // selection.
        m_test->setCurrentIndex(m_test->count() - 1);
    }
}

void ReportForm::editSchool()
{
    // The pages were set up with the school as it was, so this form ends with the task that edits it.
    const auto end = qScopeGuard([this] {
        // Runs however the task below is left, so the mark started there is stopped before the
        // form closes.
        LedraIIMarkStop(session());
        reject();
    });
    LedraIIMarkStart(session(), this);
    session().nConnHandle = session().QL_Handle;
    session::SchoolForm(session(), this).run();
}

} // namespace quillery::reports
