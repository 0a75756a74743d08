/*
 * Turns the runs at two sizes of class into one table and one verdict. Each time at 600 pupils is
 * divided by its floor, the bare window or the plain loop, and held against the limit of its
 * budget; the time at 6,000 is then held against the one at 600. Rows are paired by position, so
 * both runs must list the same steps in the same order. Peak memory is limited at 600 pupils and
 * only printed at 6,000.
 */
#include "bench/table.h"

#include <cstdio>

namespace quillery::bench {

namespace {

// Ten times the pupils may take twelve times as long: linear growth and a fifth more.
constexpr double kMostGrowth = 12;
constexpr double kMostMemoryMiB = 100;

/// The most that a row may take, as a multiple of its floor; 0 for no limit.
double limitOf(Budget budget)
{
    // Indexed by the enumerator's value, so the order must follow Budget.
    constexpr double kLimits[] = {3, 4, 0.5, 0, 1.5, 0};
    return kLimits[static_cast<int>(budget)];
}

const char* verdict(bool within)
{
    return within ? "" : " **over**";
}

} // namespace

bool printSpeedTable(double bareWindowMs, const Run& at600, const Run& at6000)
{
    // Relies on the run having a PlainLoop row; the first one counts.
    const double plainLoopMs = std::ranges::find(at600.measures, Budget::PlainLoop, &Measure::budget)->milliseconds;
    std::printf("| work | 600 pupils, ms | times its floor | at most | 6,000 pupils, ms | growth, at most %.0f |\n",
                kMostGrowth);
    std::printf("|---|--:|--:|--:|--:|--:|\n");
    std::printf("| floor: a bare Qt window, start to exit | %.1f | | | | |\n", bareWindowMs);

    bool allWithin = true;
    for (size_t row = 0; row < at600.measures.size(); ++row) {
        const auto& [name, budget, small] = at600.measures[row];
        const double large = at6000.measures.at(row).milliseconds;
        const double limit = limitOf(budget);
        // A key press is judged by the slower of the two sizes. With a bare window of 80 ms, 20 ms
        // at 600 pupils and 44 ms at 6,000 give 44 / 80 = 0.55, which is over 0.5.
        const double ratio = (budget == Budget::KeyPress ? std::max(small, large) : small)
                             / (budget == Budget::ClassList ? plainLoopMs : bareWindowMs);
        const bool quick = limit == 0 || ratio <= limit;
        // A row of 5 ms may grow to 60 ms. The plain loop is a floor itself and is not judged.
        const bool linear = budget == Budget::PlainLoop || large <= kMostGrowth * small;
        allWithin = allWithin && quick && linear;

        std::printf("| %s | %.1f |", qUtf8Printable(name), small);
        if (limit > 0)
            std::printf(" %.2f%s | %.1f |", ratio, verdict(quick), limit);
        else
            std::printf(" | |");
        std::printf(" %.1f | %.1f%s |\n", large, large / small, verdict(linear));
    }

    const bool lean = at600.peakMemoryMiB <= kMostMemoryMiB;
    std::printf("\nPeak memory: %.0f MiB%s at 600 pupils (at most %.0f), %.0f MiB at 6,000.\n", at600.peakMemoryMiB,
                verdict(lean), kMostMemoryMiB, at6000.peakMemoryMiB);
    return allWithin && lean;
}

} // namespace quillery::bench
