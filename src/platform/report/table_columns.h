#pragma once

#include "platform/report/blocks.h"

namespace quillery::layout {

/// The room between a cell's rule and its text.
inline constexpr double kCellPadding = 0.6 * kMm;

struct Column {
    const Line* line = nullptr;
    std::vector<const Line*> spans; ///< The headings above its own, from the top.
    Style style;
    double left = 0;
    double width = 0;
};

/// The columns of `table` that are shown, with the width of the place shared among them.
std::vector<Column> columnsOf(const Line& table, const Place& place);

/// The headings of `columns` and of their spans; of no height when none has one.
Strip setHeadings(const std::vector<Column>& columns, const Place& place);

} // namespace quillery::layout
