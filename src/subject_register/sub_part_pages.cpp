/*
 * Builds the two pages on which full marks are split over several occasions. Each table is
 * described first as groups of rows, which hold captions and column names, and then laid out by
 * one shared routine that binds the boxes to the draft. The order of the captions and the
 * numbering of the columns have to agree, since the row functions derive column names from
 * positions. The second page also has a side column of report choices, of which the year is preset
 * from the record.
 */
#include "subject_register/sub_part_pages.h"

#include "foundation/controls/labels.h"
#include "foundation/parts.h"
#include "foundation/rated_items.h"
#include "subject_register/boxes.h"
#include "subject_register/page_layout.h"
#include "subject_register/subject.h"
#include "subject_register/subject_draft.h"

#include <QCheckBox>
#include <QRadioButton>

namespace quillery::subject_register {

namespace {

// Column 0 holds the caption and the sub-parts follow from 1, so with five sub-parts the whole
// stands in column 6 and the flag in 7.
constexpr int kWholeColumn = kSubPartCount + 1;
constexpr int kFlagColumn = kWholeColumn + 1;

struct SplitRow {
    QString caption;
    QString stem;  ///< Of the sub-parts' columns.
    QString whole; ///< The column of the full mark that is split.
    QString flag;
    int shown = kSubPartCount; ///< The others have no box, and are saved as they were loaded.
};

using Group = std::vector<SplitRow>;

// Lays out one row. A row that shows fewer sub-parts leaves the cells after them empty, so the
// whole stays in its own column and lines up with the other rows.
void addRow(QGridLayout* table, int row, SubjectDraft& draft, const SplitRow& split)
{
    addCell(table, row, 0, makeLabel({}, split.caption));
    const QStringList columns = subPartColumns(split.stem);
    for (int subPart = 0; subPart < split.shown; ++subPart)
        addCell(table, row, subPart + 1, makeBox(draft, columns[subPart]));
    addCell(table, row, kWholeColumn, makeCopy(draft, split.whole));
    if (!split.flag.isEmpty())
        addCell(table, row, kFlagColumn, makeCopy(draft, split.flag, "ใช้"));
}

// Sets the groups one below the other, with a rule between them.
QLayout* makeTable(SubjectDraft& draft, const std::vector<Group>& groups)
{
    QGridLayout* table = tableLayout();
    QStringList headers;
    for (int subPart = 1; subPart <= kSubPartCount; ++subPart)
        headers << "ครั้งที่ " + QString::number(subPart);
    // The headers start at column 1, above the sub-parts; the captions and the flags have none.
    addHeaders(table, 1, headers << "รวม");
    table->setColumnStretch(0, 2);
    for (int column = 1; column <= kWholeColumn; ++column)
        table->setColumnStretch(column, 1);

    // Row 0 belongs to the headers. A rule uses up a row of its own: eight characteristics fill
    // rows 1 to 8, the rule is row 9, and five literacy items follow in rows 10 to 14.
    int row = 1;
    for (const Group& group : groups) {
        if (row > 1) {
            table->setRowMinimumHeight(row, theme::kMargin);
            table->addWidget(makeRule(Qt::Horizontal), row++, 0, 1, -1);
        }
        for (const SplitRow& split : group)
            addRow(table, row++, draft, split);
    }
    return table;
}

// A unit's column serves twice: as the stem from which the sub-parts' columns are derived, and as
// the whole shown beside them.
Group unitRows()
{
    Group rows;
    for (int unit = 1; unit <= kUnitCount; ++unit)
        rows.push_back({"หน่วยการเรียนที่ " + QString::number(unit), unitColumn(unit), unitColumn(unit)});
    return rows;
}

Group characteristicRows()
{
    Group rows;
    for (const QString& caption : characteristicCaptions()) {
        // The size before the row is added gives both the number and the index. For the third
        // caption it is 2, which leads to qm3, QS3 and the third of the sub-item counts;
        // reordering the captions would tie them to other columns.
        const QString number = QString::number(rows.size() + 1);
        rows.push_back({caption, "qm" + number, "qm" + number, "QS" + number, kSubItemCounts.at(rows.size())});
    }
    return rows;
}

// The draft ignores case in column names, so Lm1 and LM1 would name the same column; the sub-parts
// are told apart by what subPartColumns makes of the stem.
Group literacyRows()
{
    Group rows;
    for (int item = 1; item <= kLiteracyItemCount; ++item) {
        const QString number = QString::number(item);
        rows.push_back({"อ่านคิดวิเคราะห์เขียน " + number, "Lm" + number, "LM" + number, "LS" + number});
    }
    return rows;
}

// Drops the rows whose sub-parts are not among the draft's fields, because making a box for an
// unknown column would throw. The first sub-part is tested for all of them, so the columns of a
// stem must be present or absent together.
Group partRows(const SubjectDraft& draft)
{
    Group rows{{"รวมหน่วยการเรียนย่อย", "UnitMark", "UNITMARK"},
               {"รวมกลางภาคเรียน", "MidtermMark", "MIDTERMMARK"},
               {"รวมปลายภาคเรียน", "FinalMark", "FINALMARK"},
               {"คะแนน PreTest", "PreTest", "PreTest"},
               {"คะแนน PostTest", "PostTest", "PostTest"}};
    std::erase_if(rows, [&draft](const SplitRow& row) { return !draft.has(subPartColumns(row.stem).first()); });
    return rows;
}

QWidget* makeLanguageChoice()
{
    // Radio buttons with the same parent exclude each other, so the two languages get a widget of
    // their own.
    auto* group = new QWidget;
    group->setObjectName("Optiongroup1");
    auto* thai = new QRadioButton("ภาษาไทย");
    thai->setChecked(true);

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(thai);
    layout->addWidget(new QRadioButton("ภาษาอังกฤษ"));
    return group;
}

/// Nothing reads or saves these choices.
QLayout* makeReportChoices(const QString& vYearth)
{
    auto* choices = new QVBoxLayout;
    choices->setSpacing(2);
    const auto addTick = [choices](const QString& number, const QString& caption, bool ticked) {
        auto* box = new QCheckBox(caption);
        box->setObjectName("Check" + number);
        box->setChecked(ticked);
        choices->addWidget(box);
    };

    choices->addWidget(makeHeading("รายการรายงาน"));
    // The record's year is ticked along with the last box: year "2" ticks Check2 and Check7. A
    // year of "0" matches none of the six.
    for (const QString year : {"1", "2", "3", "4", "5", "6"})
        addTick(year, "ปีที่ " + year, year == vYearth);
    addTick("7", "ทุกปี", true);
    choices->addSpacing(theme::kMargin);
    choices->addWidget(makeHeading("ภาษา"));
    choices->addWidget(makeLanguageChoice());
    choices->addStretch();
    return choices;
}

} // namespace

QWidget* makeUnitSubPartsPage(SubjectDraft& draft)
{
    auto* page = new QWidget;
    QBoxLayout* layout = pageLayout(page, QBoxLayout::LeftToRight);
    layout->addStretch(1);
    // The table gets four of six shares of the width and stands in the middle between the two
    // stretches.
    layout->addLayout(makeTable(draft, {unitRows()}), 4);
    layout->addStretch(1);
    return page;
}

QWidget* makePartSubPartsPage(SubjectDraft& draft, const QString& vYearth)
{
    auto* page = new QWidget;
    QBoxLayout* layout = pageLayout(page, QBoxLayout::LeftToRight);
    // The draft decides which rows the last group has, so its fields must be complete before the
    // page is made.
    layout->addLayout(makeTable(draft, {characteristicRows(), literacyRows(), partRows(draft)}), 5);
    layout->addWidget(makeRule(Qt::Vertical));
    layout->addLayout(makeReportChoices(vYearth), 1);
    return page;
}

} // namespace quillery::subject_register
