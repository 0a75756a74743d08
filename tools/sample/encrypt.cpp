/*
 * Transposes the characters of a value longer than its field's width, then interleaves the halves;
 * a value that fits stays readable, with only its trailing blanks dropped.
 */
#include "sample/encrypt.h"

#include "foundation/field_cipher.h"
#include "foundation/text.h"

namespace quillery::sample {

namespace {

/// From the middle outwards, right before left.
QString xEnCrypt(const QString& text)
{
    // "abcde" gives half 2 and rightStart 3, so "c" comes first, then "db", then "ea".
    const qsizetype half = text.size() / 2;
    const qsizetype rightStart = text.size() - half;
    QString interleaved = text.mid(half, rightStart - half);
    for (qsizetype step = 0; step < half; ++step)
        interleaved.append(text[rightStart + step]).append(text[half - 1 - step]);
    return interleaved;
}

} // namespace

QString MyEncrypt(const QString& text, int width)
{
    QString plain = withoutTrailingBlanks(text);
    if (plain.size() <= width)
        return plain;

    plain.replace(' ', u'๛');
    // The sum depends on the replaced blanks, so the replacement must come first.
    const qsizetype columns = SumAscii(plain) % width + width;
    QString transposed;
    for (qsizetype column = 0; column < columns; ++column) {
        for (qsizetype cell = column; cell < plain.size(); cell += columns)
            transposed += plain[cell];
    }
    return xEnCrypt(transposed.remove('#'));
}

} // namespace quillery::sample
