/*
 * Converts between QDate and fixed-width Buddhist-era text, checks typed dates and writes times
 * and stamps. Both dateFromText and CheckDate split their text through fieldsOf.
 */
#include "foundation/dates.h"

#include "foundation/text.h"
#include "platform/clock.h"

namespace quillery {

namespace {

struct DateFields {
    int day;
    int month;
    int year;
};

/// By position: the separators are not examined.
DateFields fieldsOf(const QString& text)
{
    // A part that holds no number counts as 0, which no valid day or month can be.
    const auto numberAt = [&](int start, int length) {
        return static_cast<int>(leadingNumber(text.mid(start, length)).value_or(0));
    };
    return {numberAt(0, 2), numberAt(3, 2), numberAt(6, 4)};
}

} // namespace

QString CEToC(QDate date)
{
    return ZStr(date.day(), 2) + '/' + ZStr(date.month(), 2) + '/' + ZStr(date.year() + kBuddhistEraOffset, 4);
}

QDate dateFromText(const QString& text)
{
    const auto [day, month, year] = fieldsOf(text);
    // 29/02/2567 becomes 29 February 2024. An impossible day or month also gives an invalid QDate.
    return year > kBuddhistEraOffset ? QDate(year - kBuddhistEraOffset, month, day) : QDate();
}

bool CheckDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith("/  /"))
        return true;

    // Splits the untrimmed text, because trimming a leading blank would shift every position.
    const auto [day, month, year] = fieldsOf(text);
    if (year < 2400 || year > 2599)
        return false;
    // Every fourth year counts as a leap year, the turn of a century too.
    const int sameLengthYear = year % 4 == 3 ? 2004 : 2005;
    // 2567 leaves 3 when divided by 4, so 29/02 is tried in 2004 and passes; 2566 is tried in 2005
    // and fails.
    return QDate::isValid(sameLengthYear, month, day);
}

QString timeText(QTime time)
{
    return time.toString(Qt::ISODate);
}

QString This_Time_Stamps()
{
    const QDateTime time = now();
    const int milliseconds = time.time().msec();
    return time.toString("yyyyMMddHHmmss") + ZStr(milliseconds == 0 ? 999 : milliseconds, 3);
}

} // namespace quillery
