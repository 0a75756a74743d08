#pragma once

#include <QString>

// Verdicts on test items, and the yardstick of the pre-test and post-test comparison. The bands are made for indexes
// with two decimals: a value between two of them, such as 0.805, gets a dash.
namespace quillery {

/// How hard an item or a test is. `p` is the share of right answers.
QString DifficultMean(double p);

/// The comment on an item of difficulty `p` and discrimination `r`.
QString DifficultDiscrimination(double p, double r);

/// The critical value of Student's t, one-tailed at the 0.05 level.
double t_distribution(int df);

} // namespace quillery
