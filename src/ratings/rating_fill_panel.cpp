#include "ratings/rating_fill_panel.h"

#include "foundation/controls/chooser.h"
#include "platform/status_popup.h"
#include "ratings/messages.h"
#include "task_form/pupil_grid.h"

namespace quillery::ratings {

RatingFillPanel::RatingFillPanel(const RatingFill& manner) : RatingFillPanel(manner, new Chooser("UnitMark")) {}

RatingFillPanel::RatingFillPanel(const RatingFill& manner, QComboBox* valueChooser)
    : FillPanel(manner.texts, manner.roomNames, valueChooser), m_manner(manner), m_valueChooser(valueChooser)
{
    for (const QString rating : {"3", "2", "1", "0"})
        m_valueChooser->addItem('[' + rating + ']', rating);
    m_valueChooser->addItem("[X]");
}

void RatingFillPanel::resetValue()
{
    m_valueChooser->setCurrentIndex(m_valueChooser->findText(m_manner.firstValue));
}

void RatingFillPanel::store()
{
    if (!target())
        return xDisplay(messages::notReady);
    if (grid().pupils().valueColumn(target()->column).usable)
        fill(m_valueChooser->currentData().toString(), &Cell::isEmpty);
    if (!m_manner.staysOpen)
        dismiss();
}

} // namespace quillery::ratings
