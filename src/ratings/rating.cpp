/*
 * Decides what counts as a rating, both for a value typed into a cell and for a line of a mark
 * file.
 */
#include "ratings/rating.h"

#include "foundation/text.h"
#include "ratings/messages.h"

namespace quillery::ratings {

namespace {

constexpr int kTopRating = 3;

bool isRating(const QString& text)
{
    // The length is tested first, because contains() would also find "12" or an empty text within
    // "0123".
    return text.size() == 1 && QStringLiteral("0123").contains(text);
}

} // namespace

EntryRule ratingRule()
{
    const auto accept = [](const QString& text) -> Result<Cell> {
        if (text.isEmpty() || isRating(text))
            return Cell(text);
        // The pattern below lets "7" be typed, so that it is refused here with a message.
        return Error{messages::notARating};
    };
    return {"[0-9]?", accept};
}

MarkFileEntry levelFileEntry(const QString& markText)
{
    const QString text = withoutTrailingBlanks(markText);
    return isRating(text) ? MarkFileEntry{Cell(text)} : MarkFileEntry{};
}

MarkFileEntry literacyFileEntry(const QString& markText)
{
    const QString text = markText.trimmed();
    if (text.isEmpty() || text == "-")
        return {Cell::blank()};
    const std::optional<double> number = leadingNumber(text);
    if (!number || *number < 0 || *number > kTopRating)
        return unreadableEntry(text);
    // The cast drops the fraction: "2.9" gives "2", while "3.5" was already refused above.
    return {Cell(QString::number(static_cast<int>(*number)))};
}

} // namespace quillery::ratings
