#pragma once

#include <QDateTime>

// Dates are shown and stored as dd/mm/yyyy in the Buddhist era. Only time stamps use the Christian year.
namespace quillery {

/// The Buddhist year less the Christian one.
inline constexpr int kBuddhistEraOffset = 543;

/// What an untouched date box holds.
inline const QString kBlankDate = QStringLiteral("  /  /    ");

/// The date text of `date`.
QString CEToC(QDate date);

/// The day that a date text names; invalid when it names none.
QDate dateFromText(const QString& text);

/// Whether a typed date text is blank or a plausible date of the years 2400 to 2599.
bool CheckDate(const QString& text);

/// hh:mm:ss on the 24-hour clock.
QString timeText(QTime time);

/// The 17-digit stamp of now, from the year to the milliseconds. It never ends in "000".
QString This_Time_Stamps();

} // namespace quillery
