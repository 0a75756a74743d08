/*
 * Reads and writes a text of numbered period times: the writer puts each range behind its period
 * number and a dot, and the readers look for that mark and cut a fixed number of characters after
 * it.
 */
#include "attendance/period_times.h"

namespace quillery::attendance {

namespace {

constexpr int kTimeLength = 5;
constexpr int kRangeLength = 2 * kTimeLength + 1;

QString mark(int period)
{
    return QString::number(period) + '.';
}

} // namespace

std::optional<QString> rangeOfPeriod(const QString& timeperiod, int period)
{
    const qsizetype place = timeperiod.indexOf(mark(period));
    return place < 0 ? std::nullopt : std::optional(timeperiod.mid(place + mark(period).size(), kRangeLength));
}

std::optional<QString> startOfPeriod(const QString& timeperiod, int period)
{
    const auto range = rangeOfPeriod(timeperiod, period);
    return range ? std::optional(range->left(kTimeLength)) : std::nullopt;
}

// Each range is padded or cut to 11 characters, the length that rangeOfPeriod reads back, so an
// empty one becomes 11 blanks.
QString periodTimesText(const QStringList& ranges)
{
    QString text;
    for (int index = 0; index < ranges.size(); ++index)
        text += mark(index + 1) + ranges[index].leftJustified(kRangeLength, ' ', true) + "\r\n";
    return text;
}

} // namespace quillery::attendance
