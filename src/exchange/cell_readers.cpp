/*
 * Turns spreadsheet cells into grid cells, with one reader for each kind of column. Each reader
 * keeps two results apart: a null cell for a blank, and no result at all for content that the
 * column cannot take. Texts and rounded numbers go through shared helpers, while marks and grades
 * treat numbers in their own way.
 */
#include "exchange/cell_readers.h"

#include "foundation/text.h"

#include <cmath>
#include <limits>

namespace quillery::exchange {

namespace {

constexpr int kIdLength = 5;
constexpr int kGradeLength = 3;
constexpr int kQualityRatingLength = 2;

/// A text, or a number rounded to whole digits. An empty cell is the empty text.
std::optional<QString> textOf(const SheetValue& cell)
{
    if (std::holds_alternative<OtherValue>(cell))
        return std::nullopt;
    if (const auto* number = std::get_if<double>(&cell))
        return CellValue(*number).toString();
    const auto* text = std::get_if<QString>(&cell);
    return text ? CellValue(*text).toString() : QString();
}

std::optional<Cell> textCell(const SheetValue& cell, int length)
{
    const auto text = textOf(cell);
    if (!text)
        return std::nullopt;
    // The text is cut first and trimmed afterwards, so blanks that the cut leaves at the end go
    // too.
    const QString kept = withoutTrailingBlanks(text->left(length));
    return xEmpty(kept) ? Cell() : Cell(kept);
}

} // namespace

std::optional<Cell> markFrom(const SheetValue& cell)
{
    if (std::holds_alternative<std::monostate>(cell))
        return Cell();
    const auto* number = std::get_if<double>(&cell);
    // A text is refused even if it consists of digits. The bound keeps the cast below within the
    // range of int.
    if (!number || std::abs(*number) >= std::numeric_limits<int>::max())
        return std::nullopt;
    // 7.5 becomes 8 and 7.4 becomes 7; a negative half also goes up, so -2.5 becomes -2.
    return Cell(static_cast<int>(std::floor(*number + 0.5)));
}

std::optional<Cell> gradeFrom(const SheetValue& cell)
{
    const auto* number = std::get_if<double>(&cell);
    if (!number)
        return textCell(cell, kGradeLength);
    // Cut short, a number would be another number.
    const QString grade = QString::number(*number);
    // 2.5 fits in three characters and is kept; 3.25 needs four and is refused.
    return grade.size() <= kGradeLength ? std::optional(Cell(grade)) : std::nullopt;
}

std::optional<Cell> literacyRatingFrom(const SheetValue& cell)
{
    static const QStringList ratings{"0", "1", "2", "3"};
    const auto text = textOf(cell);
    if (text && xEmpty(*text))
        return Cell();
    return text && ratings.contains(*text) ? std::optional(Cell(*text)) : std::nullopt;
}

std::optional<Cell> qualityRatingFrom(const SheetValue& cell)
{
    return textCell(cell, kQualityRatingLength);
}

std::optional<QString> pupilIdFrom(const SheetValue& cell)
{
    const auto* number = std::get_if<double>(&cell);
    // 123 becomes 00123. An empty cell gives the empty text, not a failure.
    return number ? ZStr(*number, kIdLength) : textOf(cell);
}

} // namespace quillery::exchange
