/*
 * Translates cell texts to and from the escaped form used in sheet XML, so that a text written and
 * read again comes back unchanged.
 */
#include "platform/spreadsheet/sheet_text.h"

#include <algorithm>
#include <optional>

namespace quillery {

namespace {

constexpr int kEscapeLength = 7;

/// The character that an escape at the start of `text` stands for.
std::optional<QChar> escapeAt(QStringView text)
{
    if (text.size() < kEscapeLength || !text.startsWith(u"_x") || text[kEscapeLength - 1] != u'_')
        return std::nullopt;
    const QStringView digits = text.mid(2, 4);
    if (!std::ranges::all_of(digits,
                             [](QChar digit) { return QStringView(u"0123456789ABCDEFabcdef").contains(digit); }))
        return std::nullopt;
    return QChar(digits.toUShort(nullptr, 16));
}

bool fitsXml(QChar character)
{
    // A carriage return is left out because XML parsers turn it into a line feed. Surrogates pass,
    // each half on its own.
    return character == u'\t' || character == u'\n' || (character >= u' ' && character.unicode() < 0xFFFE);
}

} // namespace

QString toSheetText(const QString& text)
{
    QString written;
    written.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A text that already looks like an escape gets its underscore escaped: "_x000D_" is
        // written as "_x005F_x000D_".
        if (fitsXml(text[i]) && !escapeAt(QStringView(text).mid(i)))
            written += text[i];
        else
            written += QString::asprintf("_x%04X_", text[i].unicode());
    }
    return written.toHtmlEscaped();
}

QString fromSheetText(const QString& text)
{
    if (!text.contains(u'_'))
        return text;
    QString read;
    for (qsizetype i = 0; i < text.size();) {
        const auto escaped = escapeAt(QStringView(text).mid(i));
        read += escaped.value_or(text[i]);
        // Going on behind the whole escape keeps a decoded underscore from starting another one.
        i += escaped ? kEscapeLength : 1;
    }
    return read;
}

} // namespace quillery
