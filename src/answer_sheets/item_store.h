#pragma once

#include "platform/database.h"

// The three tables in which the analysis of a test is kept, under the test's name.
namespace quillery::answer_sheets {

/// The test's rows of `ItemInformation`: one, when it has been analysed.
Result<Table> readSummaries(Connection& connection, const QString& testName);
/// Its rows of `ItemAnalysis`, in item order.
Result<Table> readItems(Connection& connection, const QString& testName);

} // namespace quillery::answer_sheets
