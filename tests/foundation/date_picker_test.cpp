/*
 * Opens the date picker through pickDate() and checks the day it returns, in Buddhist years, which
 * are 543 ahead. The callback given to picked() works the open dialog, and the text returned
 * afterwards shows what the clicks selected. The day helpers find buttons by visibility and
 * position, so they follow the month on show.
 */
#include "foundation/controls/date_picker.h"

#include "foundation/dates.h"
#include "platform/clock.h"
#include "support/ui_test.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace quillery::test {
namespace {

QList<QPushButton*> daysOf(QDialog& form)
{
    auto days = form.findChildren<QPushButton*>();
    // Buttons outside the month are hidden, so the visible ones are its days in order. Another
    // visible push button in the dialog would shift the numbers that day() counts on.
    days.removeIf([](const QPushButton* day) { return !day->isVisible(); });
    return days;
}

QPushButton& day(QDialog& form, int number)
{
    return *daysOf(form).at(number - 1);
}

QString markedDays(QDialog& form)
{
    QStringList marked;
    for (const QPushButton* button : daysOf(form)) {
        // A selected day is underlined and bold at once; one of the two is not enough.
        if (button->font().underline() && button->font().bold())
            marked << button->text();
    }
    return marked.join(' ');
}

class DatePickerTest : public UiTest {
protected:
    // Today is fixed at 4 March 2008, which is 04/03/2551.
    DatePickerTest() { setClock(QDateTime({2008, 3, 4}, {9, 0})); }

    QString picked(const QString& start, std::function<void(QDialog&)> use = {})
    {
        dialogs.inForm("frmcalendar2", std::move(use));
        return pickDate(m_session, nullptr, start);
    }

private:
    Session m_session;
};

TEST_F(DatePickerTest, OpensOnTheGivenDayOrToday)
{
    // A blank start gives today.
    EXPECT_EQ(picked(kBlankDate), "04/03/2551");
    EXPECT_EQ(picked("31/12/2549"), "31/12/2549");

    const QString result = picked("15/03/2551", [](QDialog& form) {
        EXPECT_EQ(textOf(form, "cboMonth"), "March");
        EXPECT_EQ(markedDays(form), "15");
        // The month begins on a Saturday, so it ends on the last button.
        EXPECT_EQ(textOf(form, "cmd7"), "1");
        EXPECT_EQ(textOf(form, "cmd37"), "31");
        // Day 4 is today and not the selected 15, so the red belongs to today.
        EXPECT_EQ(day(form, 4).palette().color(QPalette::ButtonText), QColor(Qt::red));
        click(day(form, 20));
        expectTidy(form, "date_picker");
    });
    EXPECT_EQ(result, "20/03/2551");
}

TEST_F(DatePickerTest, ShiftClicksExtendTheSelectionFromItsStart)
{
    const QString result = picked("10/03/2551", [](QDialog& form) {
        QTest::mouseClick(&day(form, 12), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(markedDays(form), "10 11 12");
        // The range turns around the 10 it started from: 8 to 10, not 8 to 12. The result is then
        // its first day.
        QTest::mouseClick(&day(form, 8), Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(markedDays(form), "8 9 10");
    });
    EXPECT_EQ(result, "08/03/2551");
}

TEST_F(DatePickerTest, TheMonthListMovesTheDayAndTheYearOnlyPages)
{
    const QString result = picked("31/01/2551", [](QDialog& form) {
        // February 2551 is February 2008 with 29 days, so the 31 is brought down to 29.
        choose(form, "cboMonth", "February");
        EXPECT_EQ(daysOf(form).size(), 29);
        // Another year only changes the page: 2552 shows 28 days, while the selection stays on
        // 29/02/2551.
        typeInto(form, "spnYear", "2552");
        EXPECT_EQ(daysOf(form).size(), 28);
        EXPECT_EQ(textOf(form, "lblDia"), "29/02/2551");
    });
    EXPECT_EQ(result, "29/02/2551");
}

TEST_F(DatePickerTest, AHalfTypedYearIsNotTaken)
{
    const QString result = picked("15/03/2551", [](QDialog& form) {
        // The unfinished 25 is ignored, so the click on day 9 still falls in 2551.
        typeInto(form, "spnYear", "25");
        click(day(form, 9));
    });
    EXPECT_EQ(result, "09/03/2551");
}

} // namespace
} // namespace quillery::test
