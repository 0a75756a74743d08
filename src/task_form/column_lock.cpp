/*
 * Lets one value column at a time be typed into, by moving access flags in the grid's model. A
 * click on a column's button runs `open`, which opens that column, locks all the others, and then
 * tells the grid and the listeners of `opened`. The computed column takes one step more:
 * `requestComputed` must first lift it from locked to reachable. What `refresh` draws depends on
 * `m_loaded`, `m_open` and the model's columns, so each change made to them here is followed by a
 * `refresh`.
 */
#include "task_form/column_lock.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/labels.h"
#include "platform/message.h"
#include "task_form/column_strip.h"
#include "task_form/grid_palette.h"
#include "task_form/pupil_grid.h"

namespace quillery {

using Access = ValueColumn::Access;

ColumnLock::ColumnLock(PupilGrid* grid, ColumnStrip* strip, const ColumnLockTexts& texts) : QObject(grid), m_grid(grid)
{
    const int captionLine = strip->lineCount() - 2;
    const int count = static_cast<int>(texts.captions.size());
    for (int column = 0; column < count; ++column) {
        const QString number = QString::number(column + 1);
        QLabel* caption = m_captions.emplace_back(makeLabel("lblSub" + number, texts.captions[column]));
        caption->setAlignment(Qt::AlignCenter);
        strip->place(caption, captionLine, column, column);
        addButton(*strip, "OCol" + number, substituted(texts.toolTip, {number}));
    }
    // Must come after the loop: `addButton` numbers a column by the buttons made so far. With
    // three captions this one becomes column 3, the index that `isComputed` tests for.
    if (texts.computed) {
        m_requestButton = new Button("lblSumX", texts.computed->request);
        strip->place(m_requestButton, captionLine, count, count);
        onClick(m_requestButton, [this] { requestComputed(); });
        addButton(*strip, "OColS", texts.computed->toolTip);
    }
    refresh();
}

void ColumnLock::reset()
{
    clear();
    // Has to follow `clear`, which sets the flag to false.
    m_loaded = true;
    refresh();
}

void ColumnLock::clear()
{
    m_loaded = false;
    m_open.reset();
    for (int column = 0; column < std::ssize(m_buttons); ++column) {
        m_grid->pupils().setAccess(column, Access::Locked);
        m_grid->pupils().setHighlighted(column, false);
    }
    refresh();
}

void ColumnLock::focusFirst()
{
    for (int column = 0; column < std::ssize(m_buttons); ++column) {
        if (isUsable(column))
            return (isComputed(column) ? m_requestButton : m_buttons[column])->setFocus();
    }
}

void ColumnLock::addButton(ColumnStrip& strip, const QString& name, const QString& toolTip)
{
    const int column = static_cast<int>(m_buttons.size());
    Button* button = m_buttons.emplace_back(new Button(name, {.icon = "pencil", .toolTip = toolTip}));
    strip.place(button, strip.lineCount() - 1, column, column);
    onClick(button, [this, column] { open(column); });
}

bool ColumnLock::isUsable(int column) const
{
    // While nothing is loaded, the grid is not asked at all.
    return m_loaded && m_grid->pupils().valueColumn(column).usable;
}

bool ColumnLock::isComputed(int column) const
{
    return column == std::ssize(m_captions);
}

void ColumnLock::open(int column)
{
    PupilModel& pupils = m_grid->pupils();
    // The computed column's own button does nothing until the column is requested. Opening another
    // column locks it again, so it then needs a new request.
    if (!isUsable(column) || (isComputed(column) && pupils.valueColumn(column).access == Access::Locked))
        return;
    for (int other = 0; other < std::ssize(m_buttons); ++other) {
        pupils.setAccess(other, other == column ? Access::Open : Access::Locked);
        pupils.setHighlighted(other, other == column);
    }
    m_open = column;
    refresh();
    m_grid->enterColumn(column);
    emit opened(column);
}

void ColumnLock::requestComputed()
{
    const int column = static_cast<int>(m_captions.size());
    // If the column is already open, it stays open and is not taken back to reachable.
    if (m_grid->pupils().valueColumn(column).access == Access::Locked)
        m_grid->pupils().setAccess(column, Access::Reachable);
    refresh();
    m_buttons[column]->setFocus();
}

void ColumnLock::refresh()
{
    for (int column = 0; column < std::ssize(m_buttons); ++column) {
        // While nothing is loaded the buttons look usable, although `open` ignores their clicks.
        const bool usable = isUsable(column) || !m_loaded;
        const bool awaitsRequest = isComputed(column) && m_grid->pupils().valueColumn(column).access == Access::Locked;
        Button* button = m_buttons[column];
        if (!usable)
            button->setIcon(theme::icon("slash-circle", theme::kInkDisabled));
        else
            button->setIcon(awaitsRequest ? theme::icon("lock") : theme::icon("pencil-fill", theme::kGood));
        // An empty `m_open` equals no column number, so then no button gets the open colour.
        theme::setBackColour(button, column == m_open ? grid_palette::kOpen : usable ? theme::kButton : theme::kCard);
        if (!isComputed(column))
            theme::setTextColour(m_captions[column], usable ? theme::kInk : theme::kInkDisabled);
    }
}

} // namespace quillery
