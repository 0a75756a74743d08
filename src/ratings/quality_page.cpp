/*
 * Shows one page of characteristics as a grid under a strip of flags and buttons. The constructor
 * fixes the columns and their groups, and `load` then fills in the pupils and opens or locks each
 * column by the subject's row. A characteristic's button derives its level from sub-items on this
 * page, whereas the overall button only emits a signal, since that level also needs the other
 * page. Both results are written through `derive`.
 */
#include "ratings/quality_page.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "ratings/rating.h"
#include "ratings/rating_form.h"
#include "task_form/column_strip.h"
#include "task_form/grid_palette.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>
#include <QCheckBox>

#include <utility>

namespace quillery::ratings {

namespace {

using Kind = QualityColumn::Kind;

constexpr struct {
    const char* page;
    const char* grid;
} kNames[kPageCount] = {{"Quality14", "GridX"}, {"Quality58", "GridY"}};

// A closed column is both unusable and locked. Sub-items keep the default colour, and only levels
// change theirs with the lock.
ValueColumn gridColumn(const QualityColumn& column, bool open)
{
    ValueColumn shown{.name = column.name,
                      .header = column.header,
                      .usable = open,
                      .rule = ratingRule(),
                      .access = open ? ValueColumn::Access::Open : ValueColumn::Access::Locked};
    if (column.kind == Kind::Level)
        shown.colour = open ? grid_palette::kLevel : grid_palette::kUnusableLevel;
    else if (column.kind == Kind::Overall)
        shown.colour = grid_palette::kOverall;
    return shown;
}

} // namespace

// The grid starts with blank columns, which `load` later fills in. Their number comes from
// `m_columns`, so that member must be declared before `m_grid`.
QualityPage::QualityPage(int page, int rowHeight)
    : m_page(page), m_columns(qualityColumns(page)),
      m_grid(new PupilGrid(kNames[page].grid, rowHeight, {.remark = {}}, std::vector<ValueColumn>(m_columns.size())))
{
    setObjectName(kNames[page].page);
    m_grid->setNamesClickable(true);
    m_grid->pupils().setColoursChangedRows(false);

    auto* strip = new ColumnStrip(m_grid, 2);
    strip->placeLeading(makeListHeading());
    for (int column = 0, first = 0; column < std::ssize(m_columns); ++column) {
        if (m_columns[column].kind == Kind::Level)
            addGroup(*strip, std::exchange(first, column + 1), column);
        else if (m_columns[column].kind == Kind::Overall)
            addOverallButton(*strip, column);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_grid, 1);
}

void QualityPage::addGroup(ColumnStrip& strip, int firstColumn, int levelColumn)
{
    const int characteristic = m_columns[levelColumn].characteristic;
    const QString number = QString::number(characteristic);

    auto* flag = new QCheckBox(number + "ใช้");
    flag->setObjectName("QS" + number);
    flag->setToolTip("คำนวณผลการเรียนใหม่เมื่อจัดเก็บ");
    flag->setEnabled(false);
    strip.place(flag, 0, firstColumn, levelColumn);

    auto* button = new HoverButton(HoverButton::bbutton, 'Q' + number, {.caption = 'Q' + number});
    strip.place(button, 1, firstColumn, levelColumn);
    // The click comes after this method has returned, so its values are captured by copy. The
    // inner function may use references, as `derive` finishes with it before the click handler
    // ends.
    onClick(button, [this, levelColumn, characteristic] {
        derive(levelColumn,
               [&](int row) { return characteristicLevel(m_grid->pupils().rows()[row], m_page, characteristic); });
    });
    m_groups.push_back({characteristic, flag, button});
}

void QualityPage::addOverallButton(ColumnStrip& strip, int column)
{
    auto* button = new HoverButton(HoverButton::ybutton, "QX", {.caption = "Q?"});
    strip.place(button, 1, column, column);
    onClick(button, [this, column] { emit overallWanted(column); });
}

std::optional<int> QualityPage::columnNamed(const QString& name) const
{
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        // Compared with regard to case, unlike the column names of a `Row`.
        if (m_columns[column].name == name)
            return column;
    }
    return std::nullopt;
}

std::vector<FillTarget> QualityPage::fillTargets() const
{
    std::vector<FillTarget> targets;
    targets.reserve(m_columns.size());
    // Closed columns are listed too, so an entry's place in the list equals its column.
    for (int column = 0; column < std::ssize(m_columns); ++column)
        targets.push_back({m_columns[column].name, column});
    return targets;
}

void QualityPage::load(std::vector<PupilRow> rows, const Row& subject)
{
    m_grid->setRows(std::move(rows));
    for (int column = 0; column < std::ssize(m_columns); ++column)
        m_grid->pupils().setValueColumn(column, gridColumn(m_columns[column], isOpen(subject, m_columns[column])));
    for (const auto& [characteristic, flag, button] : m_groups) {
        flag->setChecked(isAssessed(subject, characteristic));
        // Follows the flag alone: a level whose full mark is 0 is locked for typing but can still
        // be derived.
        button->setEnabled(flag->isChecked());
    }
}

void QualityPage::enterGrid()
{
    // Does nothing when every column is closed. That cannot happen on the last page once it is
    // loaded, as the overall level is open for any subject.
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        if (m_grid->pupils().valueColumn(column).usable)
            return m_grid->enterColumn(column);
    }
}

void QualityPage::derive(int column, const std::function<QString(int row)>& levelOf)
{
    int index = 0;
    // `index` keeps step with the row being edited, which relies on `editRows` visiting all rows
    // from the top. `levelOf` reads the same grid meanwhile, but never the column being written:
    // sub-items give a level, and levels give the overall one.
    m_grid->pupils().editRows([&](PupilRow& row) { row.values[column] = levelOf(index++); });
    m_grid->goToRow(0);
}

} // namespace quillery::ratings
