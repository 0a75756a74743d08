/*
 * Converts between cell names and row and column numbers, and turns database values into what a
 * cell can hold.
 */
#include "platform/spreadsheet/cell.h"

#include <cmath>

namespace quillery {

namespace {

constexpr int kLetters = 26;
constexpr int kMostColumnLetters = 3;

} // namespace

std::optional<CellAddress> CellAddress::parse(QStringView name)
{
    int column = 0;
    int length = 0;
    for (const QChar letter : name.left(kMostColumnLetters)) {
        if (letter < u'A' || letter > u'Z')
            break;
        // Letters count from 1, with no zero: "AB" is 1 * 26 + 2 = 28.
        column = column * kLetters + letter.unicode() - u'A' + 1;
        ++length;
    }
    // A rest that is no number, such as one with a fourth letter, becomes row 0 and is refused.
    const CellAddress address{name.mid(length).toInt(), column};
    return address.isValid() ? std::optional(address) : std::nullopt;
}

QString CellAddress::name() const
{
    QString name = QString::number(row);
    // Taking off 1 first makes 26 come out as "Z" and 28 as "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / kLetters)
        name.prepend(QChar(u'A' + (rest - 1) % kLetters));
    return name;
}

SheetValue toSheetValue(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        if (std::isfinite(value.toDouble()))
            return value.toDouble();
        // A cell's number must be finite, so infinity and NaN are kept as text.
        [[fallthrough]];
    default:
        return value.toString();
    }
}

} // namespace quillery
