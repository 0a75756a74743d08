#pragma once

#include <QVariant>

#include <optional>

// How texts are normalised on their way into a statement, a caption or a report. Stored texts never hold an
// apostrophe: it is kept as a grave accent.
namespace quillery {

/// Without its trailing blanks; leading ones stay.
QString withoutTrailingBlanks(QString text);

/// Trailing blanks cut and apostrophes turned into grave accents. A null arrives and leaves as the empty text.
QString xTrim(const QString& text);
/// `xTrim` for the texts of the subject row.
inline QString cNullTrim(const QString& text)
{
    return xTrim(text);
}
/// `xTrim` for a column that is never left null.
inline QString qNullTrim(const QString& text)
{
    return xTrim(text);
}
/// As `xTrim`, but a null gives a dash. (A leading underscore before a capital is the compiler's to use.)
QString NullTrim(const QVariant& text);

/// The value of a rating column: null for a blank, a lone dash or a text that begins with "null".
QVariant NullStr(const QString& text);

/// The number rounded to a whole one, as digits; "0" for null.
QString nNullTrim(std::optional<double> number);

/// Padded with zeros to `length` digits, and never cut. Null counts as 0.
QString ZStr(std::optional<double> number, int length);

/// A spreadsheet cell as a rating: a text through `xTrim`, a number as whole digits, and null for an empty cell.
QVariant CellValue(const QVariant& cell);

/// True for null, white space, 0, false and an empty date.
bool xEmpty(const QVariant& value);

/// The number that `text` begins with, after any blanks; empty when it begins with none.
std::optional<double> leadingNumber(const QString& text);

} // namespace quillery
