#pragma once

#include "bench/bench.h"

namespace quillery::bench {

/// The measures of one size of class.
struct Run {
    std::vector<Measure> measures;
    double peakMemoryMiB = 0;
};

/// Prints the speed table, in Markdown, and returns whether every row is within its budget.
bool printSpeedTable(double bareWindowMs, const Run& at600, const Run& at6000);

} // namespace quillery::bench
