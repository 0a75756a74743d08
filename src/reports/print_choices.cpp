/*
 * Builds the print controls and turns their state back into values. `PageTicks` ties a check box
 * to its page by the index in `recordPages()`, and `OptionGroups` ties a radio button to an
 * enumerator of `PrintOptions` by its number. Both read the controls when asked and keep no
 * separate copy of the choices.
 */
#include "reports/print_choices.h"

#include "foundation/controls/labels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace quillery::reports {

PageTicks::PageTicks(QWidget* parent) : QWidget(parent)
{
    // Rounded up, so that two columns hold all pages: 11 pages give 6 rows, and the box with index
    // 7 stands in row 1 of column 1, counted from 0.
    const auto rows = static_cast<int>(recordPages().size() + 1) / 2;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(0);
    for (const RecordPage& page : recordPages()) {
        auto* box = new QCheckBox(page.caption);
        box->setObjectName(page.checkBox);
        box->setChecked(page.tickedAtStart);
        const auto index = static_cast<int>(m_boxes.size());
        layout->addWidget(box, index % rows, index / rows);
        m_boxes << box;
    }
}

QList<RecordPage> PageTicks::tickedPages() const
{
    QList<RecordPage> pages;
    for (int index = 0; index < m_boxes.size(); ++index) {
        if (m_boxes[index]->isChecked())
            pages << recordPages()[index];
    }
    return pages;
}

OptionGroups::OptionGroups(QWidget* parent) : QWidget(parent), m_layout(new QFormLayout(this))
{
    m_layout->setContentsMargins({});
    m_layout->setHorizontalSpacing(theme::kMargin);
    const PrintOptions usual;
    // The captions must follow the order of the enumerators, since a button's number becomes the
    // option's value.
    m_output = addGroup("OptionOutput", "ส่งไปที่", {"จอภาพ", "เครื่องพิมพ์", "Printer Prompt"}, usual.output);
    m_paper = addGroup("OptionPaper", "กระดาษ", {"A4", "LEGAL"}, usual.paper);
    m_rooms = addGroup("OptionRoom", "ห้อง", {"แยกห้อง", "รวมห้อง"}, usual.rooms);
    m_banner = addGroup("OptionBanner", "นักเรียน", {"อ้างอิงชื่อ", "อ้างอิงเลขประจำตัว"}, usual.banner);
}

// Each group starts with a checked button and, being exclusive, keeps one, so `checkedId` does not
// give -1 here.
PrintOptions OptionGroups::options() const
{
    return {static_cast<PrintOptions::Output>(m_output->checkedId()),
            static_cast<PrintOptions::Paper>(m_paper->checkedId()),
            static_cast<PrintOptions::Rooms>(m_rooms->checkedId()),
            static_cast<PrintOptions::Banner>(m_banner->checkedId())};
}

QButtonGroup* OptionGroups::addGroup(const QString& name, const QString& caption, const QStringList& choices,
                                     int chosen)
{
    // Wide enough for any first choice, so that the second ones stand under each other.
    constexpr int kFirstChoiceWidth = 80;
    // The radio buttons all end up with the same parent, so it takes separate button groups to
    // allow one choice in each row.
    auto* group = new QButtonGroup(this);
    group->setObjectName(name);
    auto* line = new QHBoxLayout;
    line->setSpacing(theme::kMargin);
    for (int number = 1; number <= choices.size(); ++number) {
        auto* button = new QRadioButton(choices[number - 1]);
        button->setObjectName(name + QString::number(number));
        group->addButton(button, number);
        line->addWidget(button);
    }
    line->addStretch();
    group->button(1)->setMinimumWidth(kFirstChoiceWidth);
    // `chosen` must lie between 1 and the number of choices, or `button` gives null.
    group->button(chosen)->setChecked(true);
    m_layout->addRow(makeCaption(caption), line);
    return group;
}

} // namespace quillery::reports
