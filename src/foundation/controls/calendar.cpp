/*
 * Shows one month as a grid of day buttons and keeps a selected range of days. The month comes
 * from the list and the year from `m_shownYear`, while `m_start` and `m_end` hold the selection.
 * Clicks and changes in the two boxes update this state, and `redraw` then derives all the buttons
 * and the date text from it. Selecting by code sets the boxes with their signals blocked, so that
 * it redraws once.
 */
#include "foundation/controls/calendar.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/number_box.h"
#include "foundation/dates.h"
#include "platform/clock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QMouseEvent>

#include <algorithm>

namespace quillery {

namespace {

constexpr int kWeek = 7;
constexpr int kMonths = 12;
constexpr QSize kDaySize{44, 36};
constexpr QColor kSelectedDay{168, 211, 255};

} // namespace

class DayButton : public Button {
public:
    explicit DayButton(int number) : Button("cmd" + QString::number(number), {})
    {
        setFixedSize(kDaySize);
        // The grid keeps its size from month to month.
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
    }

    QDate date() const { return m_date; }
    bool wasShiftClicked() const { return m_shift; }
    QSize sizeHint() const override { return kDaySize; }
    QSize minimumSizeHint() const override { return kDaySize; }

    /// Without a date the button is hidden.
    void showDate(QDate date, bool selected)
    {
        m_date = date;
        setText(date.isValid() ? QString::number(date.day()) : QString());
        setAccessibleName(text());
        setVisible(date.isValid());

        QFont type = theme::font(selected ? theme::Text::Strong : theme::Text::Body);
        type.setUnderline(selected);
        setFont(type);
        theme::setBackColour(this, selected ? kSelectedDay : theme::kField);
        // Today's number is red, whether or not the day is selected.
        theme::setTextColour(this, date == now().date() ? Qt::red : Qt::black);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only for the length of this click: a later press by keyboard must not extend the selection.
        m_shift = event->modifiers() == Qt::ShiftModifier;
        // The base class emits `clicked` during this call, so the handler that asks
        // `wasShiftClicked` runs while the flag is still set.
        Button::mouseReleaseEvent(event);
        m_shift = false;
    }

private:
    QDate m_date;
    bool m_shift = false;
};

Calendar::Calendar(const QString& name, QWidget* parent)
    : Card(name, parent), m_month(new QComboBox), m_year(new NumberBox("spnYear", 4)),
      m_startText(makeHeading({}, "lblDia"))
{
    m_month->setObjectName("cboMonth");
    m_month->setMaxVisibleItems(kMonths);
    for (int month = 1; month <= kMonths; ++month)
        m_month->addItem(QLocale::c().monthName(month));
    m_startText->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(m_month, 1);
    top->addWidget(m_year);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addLayout(top);
    layout->addLayout(buildDays());
    layout->addWidget(m_startText);

    // Needs the day buttons, which `buildDays` has made by now, and comes before the connections,
    // so the first selection sets off no handler.
    setselecteddate();
    connect(m_month, &QComboBox::currentIndexChanged, this,
            [this](int index) { runAction(this, [&] { pickMonth(index + 1); }); });
    // An empty box counts as year 0, which `showYear` ignores.
    connect(m_year, &NumberBox::valueChanged, this, [this](std::optional<int> year) { showYear(year.value_or(0)); });
}

QLayout* Calendar::buildDays()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    const char* const weekdays[kWeek] = {"Su", "M", "T", "W", "Th", "F", "S"};
    for (int column = 0; column < kWeek; ++column)
        grid->addWidget(makeCaption(weekdays[column], "Label" + QString::number(column + 1)), 0, column,
                        Qt::AlignCenter);
    for (int index = 0; index < std::ssize(m_days); ++index) {
        DayButton* button = m_days[index] = new DayButton(index + 1);
        onClick(button, [this, button] { pickDay(*button); });
        // Row 0 holds the weekdays. Index 8, the ninth button, lands in row 2, column 1.
        grid->addWidget(button, 1 + index / kWeek, index % kWeek);
    }
    return grid;
}

void Calendar::setselecteddate(QDate first, QDate last)
{
    if (!first.isValid())
        first = now().date();
    // The braces matter: this form of `minmax` returns copies, so assigning `m_start` can't
    // disturb the value meant for `m_end`. Dates given in reverse order are swapped.
    std::tie(m_start, m_end) = std::minmax({first, last.isValid() ? last : first});

    // Both blockers last until the method returns. Otherwise setting the month would run
    // `pickMonth` as if the user had chosen it, before the year is set.
    const QSignalBlocker quietMonth(m_month);
    const QSignalBlocker quietYear(m_year);
    m_month->setCurrentIndex(m_start.month() - 1);
    m_year->setValue(m_start.year() + kBuddhistEraOffset);
    // Set by hand, since the blocked year box does not call `showYear`.
    m_shownYear = m_start.year();
    redraw();
}

void Calendar::pickDay(const DayButton& button)
{
    // A Shift-click spans from the present start to the clicked day. With the 10th to the 14th
    // selected, a Shift-click on the 12th leaves the 10th to the 12th, and one on the 5th gives
    // the 5th to the 10th. A plain click makes both ends the same day.
    std::tie(m_start, m_end) = std::minmax({button.wasShiftClicked() ? m_start : button.date(), button.date()});
    redraw();
}

void Calendar::pickMonth(int month)
{
    // A day that the month lacks becomes its last.
    m_start = m_start.addMonths(month - m_start.month());
    redraw();
}

void Calendar::showYear(int buddhistYear)
{
    // A year still being typed, such as 256, leaves the shown month as it is.
    if (buddhistYear < 1000)
        return;
    m_shownYear = buddhistYear - kBuddhistEraOffset;
    redraw();
}

void Calendar::redraw()
{
    const QDate first(m_shownYear, m_month->currentIndex() + 1, 1);
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of columns before the 1st:
    // none for a Sunday, three for a Wednesday. The first button stands for the Sunday on or
    // before the 1st.
    QDate date = first.addDays(-(first.dayOfWeek() % kWeek));
    for (DayButton* button : m_days) {
        // Days of the neighbouring months are passed as null dates, which hides their buttons.
        button->showDate(date.month() == first.month() ? date : QDate(), m_start <= date && date <= m_end);
        date = date.addDays(1);
    }
    m_startText->setText(CEToC(m_start));
}

} // namespace quillery
