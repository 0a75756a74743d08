/*
 * Shows the units as a table of boxes bound to the draft, one row for each unit, with the full
 * marks of the parts beside it. The button that ends a unit's row opens one tick list, shared by
 * all units, over the page. That list offers the codes held in the draft's IndicatorList, and what
 * is picked goes back into the draft rather than into the box.
 */
#include "subject_register/scheme_page.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/marks.h"
#include "foundation/text.h"
#include "subject_register/boxes.h"
#include "subject_register/code_lists.h"
#include "subject_register/page_layout.h"
#include "subject_register/subject_draft.h"
#include "subject_register/tick_list.h"

namespace quillery::subject_register {

namespace {

constexpr QSize kLargestTickList{480, 330};
/// A unit's list opens at the height of its row, but not below this one, under which it would have no room.
constexpr int kLowestListUnit = 17;

// One column of the unit table. The family is the start of a draft column's name and the unit's
// number its end, so unit 17 keeps its marks in UM17.
struct UnitColumn {
    const char* family;
    const char* header;
    int stretch = 0;
    Qt::Alignment alignment;
};

constexpr UnitColumn kUnitColumns[] = {
    {"UN", "ชื่อหน่วยการเรียนรู้", 5},
    {"UI", "มาตรฐาน/ตัวชี้วัด", 4},
    {"UH", "เวลา(ชม)"},
    {"UM", "คะแนน"},
    {"UW", "ภาระงาน/ชิ้นงาน/กิจกรรม", 5},
    {"US", "ใช้ตัดสิน", 0, Qt::AlignHCenter},
};

// Candidates for the right-hand side; makeParts shows those that the draft's fields place on this
// page. Each has to be a field of the draft, as asking for an unknown column throws.
constexpr std::pair<const char*, const char*> kParts[] = {
    {"UNITMARK", "คะแนนรวมหน่วยการเรียน"}, {"MIDTERMMARK", "คะแนนประเมินกลางภาค"}, {"FINALMARK", "คะแนนประเมินปลายภาค"},
    {"TOTALMARK", "คะแนนรวมทั้งสิ้น"},       {"PreTest", "คะแนน PreTest"},          {"PostTest", "คะแนน PostTest"},
};

} // namespace

SchemePage::SchemePage(SubjectDraft& draft) : m_draft(draft)
{
    QBoxLayout* layout = pageLayout(this, QBoxLayout::LeftToRight);
    layout->addLayout(makeUnits(), 1);
    layout->addWidget(makeRule(Qt::Vertical));
    layout->addLayout(makeParts());
    m_tickList = new TickList("ContainerY", {{"มาตรฐาน/ตัวชี้วัด"}}, this, TickList::Buttons::Beside);
}

QLayout* SchemePage::makeUnits()
{
    QGridLayout* table = tableLayout();
    QStringList headers{"##"};
    for (const UnitColumn& column : kUnitColumns) {
        // The size of the headers is the grid column of the header about to be added: "##" holds
        // column 0, so the first family gets column 1. The buttons' column at the end has neither
        // header nor stretch.
        table->setColumnStretch(static_cast<int>(headers.size()), column.stretch);
        headers << column.header;
    }
    addHeaders(table, 0, headers);
    for (int unit = 1; unit <= kUnitCount; ++unit)
        addUnit(table, unit);
    return table;
}

void SchemePage::addUnit(QGridLayout* table, int unit)
{
    const QString number = ZStr(unit, 2);
    int place = 0;
    addCell(table, unit, place++, makeCaption(number));

    QHash<QString, QWidget*> boxes;
    for (const UnitColumn& column : kUnitColumns) {
        QWidget* box = boxes[column.family] = makeBox(m_draft, column.family + number);
        box->setAccessibleName(column.header + (' ' + number));
        addCell(table, unit, place++, box, column.alignment);
    }

    // The box of indicators is handed to the button, since the list is placed beside it and takes
    // the draft column from its name.
    auto* button = new Button("CI" + number, {.icon = "list-check", .toolTip = "มาตรฐาน/ตัวชี้วัดหน่วยการเรียนรู้"});
    button->setFixedWidth(kBoxHeight);
    onClick(button, [this, unit, box = boxes["UI"], button] { pickIndicators(unit, box, button); });
    addCell(table, unit, place, button);
    // Kept for the units below this one, whose lists open at this button's height.
    if (unit == kLowestListUnit)
        m_lowestListButton = button;
}

QLayout* SchemePage::makeParts()
{
    auto* parts = new QVBoxLayout;
    for (const auto& [column, caption] : kParts) {
        if (m_draft.field(column).page == Page::Scheme)
            parts->addLayout(captionedAbove(caption, makeBox(m_draft, column)));
    }
    parts->addStretch();
    return parts;
}

// Opens the list for one unit with the codes already in its column ticked. When the subject has no
// indicators there is nothing to offer, and the button does nothing.
void SchemePage::pickIndicators(int unit, QWidget* box, const QWidget* button)
{
    const QString offered = m_draft.text("IndicatorList");
    if (xEmpty(offered))
        return;

    // The box's object name serves as the column name, so it must stay the name of a draft field.
    const QString column = box->objectName();
    std::vector<TickList::Entry> entries;
    for (const QString& code : codesOf(offered))
        entries.push_back({listsCode(m_draft.text(column), code), {code}});

    // Each picked row has a single cell, its code. An empty pick is accepted as well and replaces
    // the unit's former codes.
    const auto take = [this, column](const QList<QStringList>& picked) {
        QStringList codes;
        for (const QStringList& cells : picked)
            codes << cells;
        m_draft.set(column, codeList(codes));
        return true;
    };

    // Between the unit's own box and the buttons, so that both stay in reach, and no lower than the last row.
    const int right = button->x() - 2;
    // Units 18 to 20 share the top of unit 17.
    const int top = (unit > kLowestListUnit ? m_lowestListButton : button)->y();
    // The list is set from its right edge: with the button at x 902 that edge is 900, and a list
    // of the full 480 starts at 420. Less room than that makes it narrower.
    const QSize size(std::min(kLargestTickList.width(), right - box->geometry().right() - theme::kSpacing),
                     std::min(kLargestTickList.height(), height() - theme::kSpacing - top));
    m_tickList->open({column, std::move(entries), box, take}, {{right - size.width(), top}, size});
}

} // namespace quillery::subject_register
