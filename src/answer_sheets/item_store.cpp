#include "answer_sheets/item_store.h"

namespace quillery::answer_sheets {

Result<Table> readSummaries(Connection& connection, const QString& testName)
{
    return connection.query("SELECT * FROM [ItemInformation] WHERE [ItemName] = ?", {testName});
}

Result<Table> readItems(Connection& connection, const QString& testName)
{
    return connection.query("SELECT * FROM [ItemAnalysis] WHERE [ItemName] = ? ORDER BY [ItemNo]", {testName});
}

} // namespace quillery::answer_sheets
