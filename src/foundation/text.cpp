/*
 * Normalises texts, numbers and cell values. The text functions build on `xTrim` and the digit
 * functions on `nNullTrim`, so a change to either reaches the others.
 */
#include "foundation/text.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace quillery {

QString withoutTrailingBlanks(QString text)
{
    // Only the space character is cut; a trailing tab or line break stays.
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString xTrim(const QString& text)
{
    return withoutTrailingBlanks(text).replace('\'', '`');
}

QString NullTrim(const QVariant& text)
{
    return text.isNull() ? "-" : xTrim(text.toString());
}

QVariant NullStr(const QString& text)
{
    const QString value = xTrim(text);
    if (value.isEmpty() || value == "-" || value.startsWith("null", Qt::CaseInsensitive))
        return {};
    return value;
}

QString nNullTrim(std::optional<double> number)
{
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return QString::number(std::llround(number.value_or(0)));
}

QString ZStr(std::optional<double> number, int length)
{
    // 7 at length 2 gives "07", while 123 stays "123".
    return nNullTrim(number).rightJustified(length, '0');
}

QVariant CellValue(const QVariant& cell)
{
    if (cell.isNull())
        return {};
    return cell.typeId() == QMetaType::QString ? xTrim(cell.toString()) : nNullTrim(cell.toDouble());
}

bool xEmpty(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().trimmed().isEmpty();
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return value.toDouble() == 0;
    }
}

std::optional<double> leadingNumber(const QString& text)
{
    // What follows the number is ignored: "12abc" gives 12 and ".5" gives 0.5, but "abc12" gives
    // nothing.
    static const QRegularExpression number(R"(^[ \t]*([+-]?(?:[0-9]+(?:\.[0-9]+)?|\.[0-9]+)))");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

} // namespace quillery
