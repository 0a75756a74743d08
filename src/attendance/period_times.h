#pragma once

#include <QStringList>

#include <optional>

namespace quillery::attendance {

/// In the program folder: a line such as "1.08:30-09:20" for each period.
inline const QString kPeriodTimesFile = QStringLiteral("TimePeriod.Txt");

/// What follows the first "`period`." of the file's text, wherever that stands; empty when there is none.
std::optional<QString> rangeOfPeriod(const QString& timeperiod, int period);
/// The first time of that range.
std::optional<QString> startOfPeriod(const QString& timeperiod, int period);

/// The file's text for the ranges of the periods from 1 on.
QString periodTimesText(const QStringList& ranges);

} // namespace quillery::attendance
