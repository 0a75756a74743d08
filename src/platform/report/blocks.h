#pragma once

#include "platform/report/fields.h"
#include "platform/report/typesetter.h"

namespace quillery::layout {

/// What all the blocks of one report share.
struct Composer {
    Fields fields;
    Typesetter typesetter;
    qint64 workLeft = 0;

    /// Ends a layout whose blocks, run over rows within rows, would never be done.
    void spend(qint64 work, const Line& line);
};

/// Where a block stands: its rows, the width it has and the style it inherits.
struct Place {
    Composer& composer;
    Scope scope;
    double width = 0;
    Style style;

    QString fill(const Line& line, int text = 0) const;
    bool shows(const Line& line) const { return composer.fields.shows(line, scope); }
    Place over(const Scope& rows) const { return {composer, rows, width, style}; }
    Place within(double narrower) const { return {composer, scope, narrower, style}; }
};

/// The strips of `blocks`, from top to bottom.
Strips setBlocks(const std::vector<Line>& blocks, const Place& place);

/// Divides `total`: each line has its `width`, and what is over goes to those that `grow`.
/// When none grows, or there is too little, all are scaled alike.
std::vector<double> shareWidth(const std::vector<const Line*>& lines, double total);

Strips setTable(const Line& table, const Place& place);
Strips setChart(const Line& chart, const Place& place);

} // namespace quillery::layout
