#pragma once

#include "foundation/controls/card.h"

#include <QDate>

#include <array>

class QComboBox;
class QLabel;

namespace quillery {

class DayButton;
class NumberBox;

/// One month of day buttons under a month list and a Buddhist year. A click selects a day, a Shift-click a range.
class Calendar : public Card {
    Q_OBJECT

public:
    /// Shows this month, with today selected.
    explicit Calendar(const QString& name, QWidget* parent = nullptr);

    /// Selects the days from one date to the other and shows the earlier one's month. Without `last` it selects one
    /// day, and without `first` today.
    void setselecteddate(QDate first = {}, QDate last = {});

    /// The start of the selection: always a real day.
    QDate dSelected() const { return m_start; }

private:
    QLayout* buildDays();
    void pickDay(const DayButton& button);
    void pickMonth(int month);
    void showYear(int buddhistYear);
    void redraw();

    /// Enough for a month of 31 days that begins on a Saturday.
    std::array<DayButton*, 37> m_days{};
    QComboBox* m_month;
    NumberBox* m_year;
    QLabel* m_startText;

    int m_shownYear = 0; ///< Christian. It stays while a year is half typed.
    QDate m_start;
    QDate m_end;
};

} // namespace quillery
