#pragma once

#include "answer_sheets/item_analysis.h"
#include "platform/database.h"

// The three tables in which the analysis of a test is kept, under the test's name.
namespace quillery::answer_sheets {

inline const QStringList kAnalysisTables = {"ItemInformation", "ItemAnswerSheet", "ItemAnalysis"};

/// The test's rows of `ItemInformation`: one, when it has been analysed.
Result<Table> readSummaries(Connection& connection, const QString& testName);
TestSettings settingsOf(const Row& summary);
/// Its sheets in the order in which they were stored, which is rank order, numbered afresh and without ranks.
Result<std::vector<Sheet>> readSheets(Connection& connection, const QString& testName);
/// Its rows of `ItemAnalysis`, in item order.
Result<Table> readItems(Connection& connection, const QString& testName);

/// `table` is one of `kAnalysisTables`.
Result<int> countRows(Connection& connection, const QString& table, const QString& testName);

// Each of these changes all three tables or none.
Status clearAnalysis(Connection& connection, const QString& testName);
Status storeAnalysis(Connection& connection, const TestSettings& test, const Analysis& analysis);

/// The table, counted from 1, at which one of those two failed. A transaction that fails counts as the first.
int failedTableNumber(const Error& error);

} // namespace quillery::answer_sheets
