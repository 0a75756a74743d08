#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <variant>

namespace quillery {

/// The place of a cell. Both count from 1: "E3" is `{3, 5}`.
struct CellAddress {
    static constexpr int kLastRow = 1'048'576;
    static constexpr int kLastColumn = 16'384;

    int row = 1;
    int column = 1;

    /// Empty for a text that is no address on a sheet.
    static std::optional<CellAddress> parse(QStringView name);
    QString name() const;
    bool isValid() const { return row >= 1 && row <= kLastRow && column >= 1 && column <= kLastColumn; }

    bool operator==(const CellAddress&) const = default;
    bool operator<(const CellAddress& other) const
    {
        return row != other.row ? row < other.row : column < other.column;
    }
};

/// A cell that is not empty, yet holds neither number nor text: an error such as "#DIV/0!", a logical value, or a
/// formula whose result is not in the file. Kept apart, so that it is never taken for a mark or for a blank.
struct OtherValue {
    bool operator==(const OtherValue&) const = default;
};

/// What a cell holds; `std::monostate` when it is empty.
using SheetValue = std::variant<std::monostate, double, QString, OtherValue>;

/// Row by row, left to right.
using Cells = std::map<CellAddress, SheetValue>;

/// Null is an empty cell and a number a number. All else is text, even when it looks like a number or a formula.
SheetValue toSheetValue(const QVariant& value);

} // namespace quillery
