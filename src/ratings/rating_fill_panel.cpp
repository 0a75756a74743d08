/*
 * Offers the ratings in a chooser and fills the chosen one into the target column of the grid.
 */
#include "ratings/rating_fill_panel.h"

#include "foundation/controls/chooser.h"
#include "platform/status_popup.h"
#include "ratings/messages.h"
#include "task_form/pupil_grid.h"

namespace quillery::ratings {

QComboBox* makeRatingChooser()
{
    auto* chooser = new Chooser("UnitMark");
    for (const QString rating : {"3", "2", "1", "0"})
        chooser->addItem('[' + rating + ']', rating);
    // This entry has no data, so store() reads an empty text from it, as it does when nothing is
    // chosen.
    chooser->addItem("[X]");
    chooser->setCurrentIndex(-1);
    return chooser;
}

// Delegates so that the one chooser reaches both the base class and m_valueChooser.
RatingFillPanel::RatingFillPanel(const RatingFill& manner) : RatingFillPanel(manner, makeRatingChooser()) {}

RatingFillPanel::RatingFillPanel(const RatingFill& manner, QComboBox* valueChooser)
    : FillPanel(manner.texts, manner.roomNames, valueChooser), m_manner(manner), m_valueChooser(valueChooser)
{
}

void RatingFillPanel::resetValue()
{
    // Matches the shown text: "[3]" finds an entry, "3" does not. No match gives -1, which leaves
    // nothing chosen.
    m_valueChooser->setCurrentIndex(m_valueChooser->findText(m_manner.firstValue));
}

void RatingFillPanel::store()
{
    if (!target())
        return xDisplay(messages::notReady);
    // A column that is not usable is left unfilled, yet the panel still closes unless it is set to
    // stay.
    if (grid().pupils().valueColumn(target()->column).usable)
        fill(m_valueChooser->currentData().toString(), &Cell::isEmpty);
    if (!m_manner.staysOpen)
        dismiss();
}

} // namespace quillery::ratings
