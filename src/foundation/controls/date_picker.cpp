/*
 * Runs a modal form around a single calendar, turning date text into a selected day before it and
 * the selected day into date text after it.
 */
#include "foundation/controls/date_picker.h"

#include "foundation/controls/calendar.h"
#include "foundation/dates.h"
#include "foundation/form.h"
#include "foundation/theme.h"

#include <QBoxLayout>

namespace quillery {

QString pickDate(Session& session, QWidget* parent, const QString& dateText)
{
    Form form("frmcalendar2", session, parent);
    form.setWindowTitle("ปฏิทิน");
    auto* calendar = new Calendar("Calendario1");
    calendar->setselecteddate(dateFromText(dateText));

    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(theme::kSpacing, theme::kSpacing, theme::kSpacing, theme::kSpacing);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(calendar);

    form.run();
    // Read however the form was closed. The layout made the form the calendar's owner, so the
    // calendar lives until this function returns.
    return CEToC(calendar->dSelected());
}

} // namespace quillery
