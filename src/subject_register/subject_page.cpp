/*
 * Shows the subject's identity in boxes that cannot be edited, and below it the hours and three
 * curriculum lists, which are bound to the draft. The lists build on each other: strands narrow
 * the standards on offer, and standards narrow the indicators. A list's button reads what is on
 * offer, opens the shared tick list with the present codes ticked and writes the picked codes into
 * the draft. Picking in a lower list also rewrites the lists above it, so that they agree with the
 * pick.
 */
#include "subject_register/subject_page.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/number_box.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "subject_register/boxes.h"
#include "subject_register/code_lists.h"
#include "subject_register/curriculum_store.h"
#include "subject_register/messages.h"
#include "subject_register/page_layout.h"
#include "subject_register/shown_choice.h"
#include "subject_register/subject_draft.h"
#include "subject_register/tick_list.h"

#include <QEvent>
#include <QLineEdit>

namespace quillery::subject_register {

namespace {

// In characters; a longer description is cut off in the tick list.
constexpr int kLongestDescription = 100;

/// The cells of a row of the tick list.
enum Cell { Code, Description, Code2, Code3 };

// What one of the lists needs: its draft column, its texts, the message for a failed read and the
// lists that follow from its picks.
struct CurriculumList {
    QString column;
    QString caption;
    QString example;
    QString toolTipLead;
    QString buttonTip;
    QString pickTitle;
    Message readFailure;
    /// The lists above this one, which are rewritten from these cells of the picked rows.
    QList<std::pair<QString, Cell>> parents;
};

/// In the order of `SubjectPage::List`.
const CurriculumList kLists[] = {
    {"SubContentList", "สาระที่", "ค1,ค2,ค3,...", "เช่น ", "กำหนดสาระที่", "เลือกสาระที่", messages::strandsFail},
    {"StandardList",
     "มาตรฐานการเรียนรู้",
     "ค1.1,ค1.2,ค1.3,ค1.4,ค2.1,...",
     "เช่น ",
     "กำหนดมาตรฐานการเรียนรู้",
     "เลือกมาตรฐานการเรียนรุ้",
     messages::standardsFail,
     {{"SubContentList", Code3}}},
    {"IndicatorList",
     "ตัวชี้วัดชั้นปี*",
     "ค1.1ม1/1,ค1.1ม1/2,ค1.2ม1/1,...",
     "",
     "กำหนดตัวชี้วัดชั้นปี",
     "เลือกตัวชี้วัดชั้นปี",
     messages::indicatorsFail,
     {{"SubContentList", Code2}, {"StandardList", Code3}}},
};

QLineEdit* shownText(const QString& name, const QString& text)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(name);
    // Puts the start of a long text in view instead of its end.
    box->setCursorPosition(0);
    makeReadOnly(box);
    return box;
}

// Turns the rows on offer into entries, ticked where the code is already in the list. The cells
// keep the order of the query's columns, so a query must return code, description and the two
// further codes in the order of Cell.
std::vector<TickList::Entry> entriesOf(const Table& offered, const QString& list)
{
    std::vector<TickList::Entry> entries;
    for (const Row& row : offered) {
        QStringList cells;
        for (const QString& column : offered.columns())
            cells << xTrim(row.text(column));
        cells[Description].truncate(kLongestDescription);
        entries.push_back({listsCode(list, cells[Code]), cells});
    }
    return entries;
}

// Takes one cell from each picked row. Duplicates stay, as several rows may share a code of a list
// above.
QStringList cellsOf(const QList<QStringList>& rows, Cell cell)
{
    QStringList codes;
    for (const QStringList& row : rows)
        codes << row[cell].trimmed();
    return codes;
}

} // namespace

SubjectPage::SubjectPage(Form& form, SubjectDraft& draft, const Identity& identity, const Lookups& lookups)
    : m_form(form), m_draft(draft), m_identity(identity), m_ruleAboveLists(makeRule(Qt::Horizontal))
{
    auto* shown = new QHBoxLayout;
    shown->setSpacing(2 * kGroupSpacing);
    shown->addLayout(makeIdentity(lookups), 1);
    shown->addLayout(makeClassification(lookups), 1);

    QBoxLayout* layout = pageLayout(this, QBoxLayout::TopToBottom);
    layout->addWidget(makeLabel("Banner", "Quillery", theme::Text::Heading, theme::kBrand));
    layout->addLayout(shown);
    layout->addWidget(makeRule(Qt::Horizontal));
    layout->addLayout(makeHours());
    layout->addWidget(m_ruleAboveLists);
    layout->addLayout(makeLists(), 1);

    // The four columns stand in the order of Cell, which entriesOf and takePicked rely on.
    m_tickList =
        new TickList("ContainerX", {{"รหัส1", 150}, {"รายละเอียด"}, {"รหัส2", 80, true}, {"รหัส3", 80, true}}, this);
    // The box is looked up by its object name, so this has to come after the hours have been laid
    // out on the page.
    setFocusProxy(findChild<QWidget*>("SubjectHours"));
}

QLayout* SubjectPage::makeIdentity(const Lookups& lookups)
{
    auto* types = new ShownChoice("Types", lookups.types, m_identity.Types);
    types->dropOpenOnFocus();

    QLineEdit* credits =
        shownText("Credits", m_identity.Credits ? QString::number(*m_identity.Credits, 'f', 1) : QString());
    credits->setAlignment(Qt::AlignRight);
    credits->setFixedWidth(kNumberWidth);

    auto* order = new NumberBox("GOrder", 2);
    order->setValue(m_identity.gOrder);
    makeReadOnly(order);

    QGridLayout* form = formLayout();
    addField(form, "รหัสวิชา", shownText("CODE", m_identity.Code));
    addField(form, "รหัสโปรแกรม", shownText("SubjCode", m_identity.SubjCode));
    addField(form, "รายวิชา", shownText("Titles", m_identity.Titles));
    addField(form, "ประเภท", types);
    addField(form, "น้ำหนัก/หน่วยกิต", credits);
    addField(form, "ลำดับที่ในกลุ่ม(01-99)", order);
    return form;
}

QLayout* SubjectPage::makeClassification(const Lookups& lookups)
{
    m_curriculum = shownText("Curriculum", m_identity.Curriculum);
    // Lets eventFilter see the double click on this box, which is read-only.
    m_curriculum->installEventFilter(this);

    QGridLayout* form = formLayout();
    addField(form, "กลุ่มสาระการเรียนรู้", new ShownChoice("xContent", lookups.areas, m_identity.xContent));
    addField(form, "สาระการเรียนรู้ย่อย", new ShownChoice("xContent2", lookups.subAreas, m_identity.xContent2));
    addField(form, "ระดับการศึกษา", new ShownChoice("sLevel", lookups.levels, m_identity.sLevel));
    addField(form, "ชั้นปีที่เปิด", new ShownChoice("sYearth", lookups.years, m_identity.sYearth));
    addField(form, "ภาคเรียนที่เปิด", new ShownChoice("xTerm", lookups.terms, m_identity.xTerm));
    addField(form, "รหัสหลักสูตร", m_curriculum);
    return form;
}

QLayout* SubjectPage::makeHours()
{
    const std::pair<const char*, const char*> hours[] = {{"SubjectHours", "จำนวนชั่วโมง/ภาคเรียน"},
                                                         {"WeekHours", "จำนวนชั่วโมง/สัปดาห์"},
                                                         {"LectureHours", "จำนวนชั่วโมงเต็มตามความเป็นจริง"},
                                                         {"AbsentHours", "จำนวนชั่วโมงที่ขาดได้สูงสุด"}};
    auto* line = new QHBoxLayout;
    line->addSpacing(kCaptionWidth + theme::kMargin);
    for (const auto& [column, caption] : hours)
        line->addLayout(captionedAbove(caption, makeBox(m_draft, column)), 1);
    return line;
}

QLayout* SubjectPage::makeLists()
{
    QGridLayout* form = formLayout();
    // The list's value is both the index into kLists and the base of the button's number, so the
    // first button is CmdList1.
    for (const List list : {Strands, Standards, Indicators}) {
        const CurriculumList& texts = kLists[list];
        QWidget* box = makeBox(m_draft, texts.column);
        box->setToolTip(texts.toolTipLead + texts.example);

        auto* button =
            new Button("CmdList" + QString::number(list + 1), {.icon = "list-check", .toolTip = texts.buttonTip});
        button->setFixedHeight(kBoxHeight);
        // The list is captured by value, since the loop variable is gone by the time of the click.
        onClick(button, [this, list, box] { pick(list, box); });

        QLabel* example = makeLabel({}, texts.example, theme::Text::Small, theme::kInkSoft);
        example->setFixedHeight(kBoxHeight);

        const int row = addField(form, texts.caption, box);
        form->addWidget(button, row, 2, Qt::AlignTop);
        form->addWidget(example, row, 3, Qt::AlignTop);
    }
    return form;
}

// A double click on the curriculum box shows the session's curriculum code in it. The identity
// keeps its own value, and the draft is not touched, so this changes nothing that is saved.
// Returning false lets the box handle the event as usual.
bool SubjectPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_curriculum && event->type() == QEvent::MouseButtonDblClick)
        m_curriculum->setProperty("text", m_form.session().vCurriculum);
    return false;
}

// Opens the tick list for one of the three lists. A refusal tells the reason and returns the focus
// to the list's box.
void SubjectPage::pick(List list, QWidget* box)
{
    const auto refuse = [&](const Message& message) {
        m_form.tell(message);
        box->setFocus();
    };
    // All three buttons share one tick list, so a second request is refused before anything is
    // read.
    if (m_tickList->isOpen())
        return refuse(messages::alreadyPicking);
    const auto offered = readOffered(list);
    if (!offered)
        return refuse(kLists[list].readFailure);

    // The three lists stay in view below it.
    const QRect place(0, 0, width(), m_ruleAboveLists->geometry().bottom() + 2);
    // The ticks come from the draft as it stands now, including changes not yet saved.
    m_tickList->open({kLists[list].pickTitle, entriesOf(*offered, m_draft.text(kLists[list].column)), box,
                      [this, list](const QList<QStringList>& picked) { return takePicked(list, picked); }},
                     place);
}

// Reads the choices for a list from the subject's area and the codes in the list directly above
// it. Those codes come from the draft, so strands picked a moment ago already narrow the
// standards. Indicators depend on the standards and also on the classes of the subject's level and
// year.
Result<Table> SubjectPage::readOffered(List list) const
{
    Connection& connection = m_form.connection();
    const auto codesIn = [this](List above) { return codesOf(m_draft.text(kLists[above].column)); };
    if (list == Strands)
        return readStrands(connection, m_identity.xContent);
    if (list == Standards)
        return readStandards(connection, m_identity.xContent, codesIn(Strands));
    return readIndicators(connection, m_identity.xContent, codesIn(Standards),
                          indicatorClasses(m_identity.sLevel, m_identity.sYearth));
}

// Writes the picked codes into the list's column, then the codes of the lists above it. Lists
// below are left alone: new strands do not change the standards or indicators already there.
bool SubjectPage::takePicked(List list, const QList<QStringList>& picked)
{
    // An empty pick is turned down, and the draft keeps its codes.
    if (picked.isEmpty())
        return false;
    m_draft.set(kLists[list].column, codeList(cellsOf(picked, Code)));
    for (const auto& [column, cell] : kLists[list].parents) {
        // The list above is replaced, not added to. If ค1.1ม1/1 and ค1.1ม1/2 are picked and both
        // rows hold ค1.1 in Code3, StandardList becomes ค1.1 alone, even if it held ค1.2 before.
        QStringList codes = cellsOf(picked, cell);
        codes.removeDuplicates();
        m_draft.set(column, codeList(codes));
    }
    return true;
}

} // namespace quillery::subject_register
