/*
 * Keeps the analysis of a test in three tables and reads it back, with the test's name to find its
 * rows. Both changes, clearing and storing, go through `changeEveryTable`, which visits the tables
 * in the order of `kAnalysisTables` within one transaction. Storing deletes nothing, so earlier
 * rows of the same name have to be cleared first if they are to be replaced.
 */
#include "answer_sheets/item_store.h"

#include "foundation/marks.h"
#include "foundation/text.h"
#include "platform/sql.h"

#include <algorithm>
#include <functional>

namespace quillery::answer_sheets {

namespace {

double markPerItem(const TestSettings& test)
{
    // A full mark of 20 over 40 items gives 2000 / 40 = 50, stored as 0.5. The value has two
    // decimals only, so multiplied by the number of items it need not give the full mark exactly.
    return toDecimal(static_cast<Hundredths>(roundedRatio(100 * qint64(test.fullMark), test.itemCount)));
}

// The settings are stored beside the results, and `settingsOf` rebuilds the test from them, so a
// column renamed here must be renamed there too. `nValidity` receives the difficulty of the whole
// test.
Table summaryRows(const TestSettings& test, const Analysis& analysis)
{
    return Table::of({{"ItemName", test.name},
                      {"nItemNumber", test.itemCount},
                      {"nFullMark", test.fullMark},
                      {"nStudents", static_cast<int>(analysis.sheets.size())},
                      {"nMean", toDecimal(analysis.mean)},
                      {"nMedian", 0},
                      {"nMode", 0},
                      {"nSD", toDecimal(analysis.deviation)},
                      {"nValidity", toDecimal(analysis.difficulty)},
                      {"nReliability", 0},
                      {"Choice_Item", test.choiceCount},
                      {"Choice_Mark", markPerItem(test)},
                      {"Choice_Type", static_cast<int>(test.choiceType)},
                      {"Group_Type", static_cast<int>(test.groupType)},
                      {"ColID1", test.columns.id.first},
                      {"ColID2", test.columns.id.last},
                      {"ColAns1", test.columns.answers.first},
                      {"ColAns2", test.columns.answers.last},
                      {"GoodItem", analysis.goodItems},
                      {"BadItem", analysis.badItems},
                      {"AnswersSheet", test.key}});
}

// The rank gets no column; `readSheets` recovers the order from the mark and the group. The values
// of a row must stand in the order of the column names.
Table sheetRows(const TestSettings& test, const Analysis& analysis)
{
    Table rows({"ItemName", "ID", "aMark", "aGroup", "AnswersSheet"});
    for (const Sheet& sheet : analysis.sheets) {
        rows.append({test.name, withoutTrailingBlanks(sheet.id.left(kIdLength)), sheet.mark,
                     static_cast<int>(sheet.group), withoutTrailingBlanks(sheet.answers)});
    }
    return rows;
}

Table itemRows(const TestSettings& test, const Analysis& analysis)
{
    QStringList columns{"ItemName", "ItemNo", "Answer", "Mark", "Difficulty", "Discrimination", "Comment", "Quality"};
    // Each option adds six columns, from `H1` to `CommentX`, which makes 36 after the 8 fixed
    // ones. X stands for the answers that name no option.
    for (const QChar option : QString("12345X")) {
        for (const QString figure : {"H", "L", "P", "R", "Q", "Comment"})
            columns << figure + option;
    }

    Table rows(columns);
    for (const ItemResult& item : analysis.items) {
        // The number comes from the rows added so far, so it starts at 1. Void and free items are
        // stored as well, which keeps it equal to the item's place in the key.
        QVariantList values{test.name,
                            rows.size() + 1,
                            withoutTrailingBlanks(item.key),
                            markPerItem(test),
                            toDecimal(item.difficulty),
                            toDecimal(item.discrimination),
                            item.comment,
                            int(item.usable)};
        // The order here must match the figures above: upper count, lower count, share,
        // discrimination, usable, judgement.
        for (const OptionResult& option : item.options) {
            values << option.upper << option.lower << toDecimal(option.share) << toDecimal(option.discrimination)
                   << int(option.usable) << option.judgement;
        }
        rows.append(std::move(values));
    }
    return rows;
}

// Stops at the first row that fails and leaves it to the caller's transaction to drop the rows
// before it. A table without rows succeeds without running a statement.
Status insertRows(Connection& connection, const QString& table, const Table& rows)
{
    const QString statement = sql::insert(table, rows.columns());
    for (const Row& row : rows) {
        QVariantList values;
        for (int column = 0; column < rows.columns().size(); ++column)
            values << row.at(column);
        if (const auto inserted = connection.execute(statement, values); !inserted)
            return inserted.error();
    }
    return done;
}

/// Runs `change` for each of the three tables, by its index, in one transaction.
Status changeEveryTable(Connection& connection, const std::function<Status(int)>& change)
{
    // Every early return below skips the commit, so a change that fails at the third table does
    // not keep what was done to the first two.
    Transaction transaction(connection);
    if (!transaction.begun())
        return transaction.begun();
    for (int table = 0; table < kAnalysisTables.size(); ++table) {
        if (Status changed = change(table); !changed)
            return changed;
    }
    return transaction.commit();
}

/// Sheets are stored in rank order, which their marks and groups still tell: among equal marks the upper group was
/// ranked first and the lower group last.
std::pair<int, int> standingOf(const Sheet& sheet)
{
    // Pairs compare by their first part, then by the second. The mark is negated to put the
    // highest first: a 9 gives -9 and comes before an 8 with -8, and among the eights upper (0)
    // precedes neither (1) and lower (2).
    return {-sheet.mark, sheet.group == Group::Upper ? 0 : sheet.group == Group::Lower ? 2 : 1};
}

QString rowsOfTest(const QString& table)
{
    // A table name cannot be bound as a parameter, so it goes into the text, while the test's name
    // is bound. The leading blank lets the text follow `SELECT *` or `DELETE` directly.
    return " FROM [" + table + "] WHERE [ItemName] = ?";
}

} // namespace

Result<Table> readSummaries(Connection& connection, const QString& testName)
{
    return connection.query("SELECT *" + rowsOfTest("ItemInformation"), {testName});
}

TestSettings settingsOf(const Row& summary)
{
    // A missing number reads as 0. A group type of 0 then counts as 27 percent in `percentOf`, but
    // an item count of 0 must not reach the scoring.
    const auto number = [&summary](const QString& column) { return summary.integer(column).value_or(0); };
    return {.name = withoutTrailingBlanks(summary.text("ItemName")),
            .itemCount = number("nItemNumber"),
            .fullMark = number("nFullMark"),
            .columns = {{number("ColID1"), number("ColID2")}, {number("ColAns1"), number("ColAns2")}},
            .key = withoutTrailingBlanks(summary.text("AnswersSheet")),
            .choiceType = static_cast<ChoiceType>(number("Choice_Type")),
            .choiceCount = number("Choice_Item"),
            .groupType = static_cast<GroupType>(number("Group_Type"))};
}

Result<std::vector<Sheet>> readSheets(Connection& connection, const QString& testName)
{
    // The rows come back in no promised order and are sorted below. Sheets with the same mark and
    // group cannot be told apart there and stay as the query returned them.
    const auto rows =
        connection.query("SELECT [ID], [AnswersSheet], [aMark], [aGroup]" + rowsOfTest("ItemAnswerSheet"), {testName});
    if (!rows)
        return rows.error();
    std::vector<Sheet> sheets;
    for (const Row& row : *rows) {
        sheets.push_back({.id = row.text("ID"),
                          .answers = row.text("AnswersSheet"),
                          .mark = row.integer("aMark").value_or(0),
                          .group = static_cast<Group>(row.integer("aGroup").value_or(0))});
    }
    // The table keeps no order of its own, and a file need not give its rows back as they were written.
    std::ranges::stable_sort(sheets, {}, standingOf);
    int number = 0;
    for (Sheet& sheet : sheets)
        sheet.number = ++number;
    return sheets;
}

Result<Table> readItems(Connection& connection, const QString& testName)
{
    return connection.query("SELECT *" + rowsOfTest("ItemAnalysis") + " ORDER BY [ItemNo]", {testName});
}

Result<int> countRows(Connection& connection, const QString& table, const QString& testName)
{
    const auto count = connection.query("SELECT COUNT(*)" + rowsOfTest(table), {testName});
    if (!count)
        return count.error();
    // A count without grouping returns one row even when nothing matches, so the first row is
    // there.
    return (*count)[0].at(0).toInt();
}

Status clearAnalysis(Connection& connection, const QString& testName)
{
    // A test without rows in a table is no failure, so clearing one that was never analysed
    // succeeds.
    return changeEveryTable(connection, [&](int table) -> Status {
        if (const auto deleted = connection.execute("DELETE" + rowsOfTest(kAnalysisTables[table]), {testName});
            !deleted)
            return deleted.error();
        return done;
    });
}

Status storeAnalysis(Connection& connection, const TestSettings& test, const Analysis& analysis)
{
    // These must stand in the order of `kAnalysisTables`, because one index picks both the rows
    // and the table. They are built before the transaction begins, which then covers only the
    // inserts.
    const Table rows[] = {summaryRows(test, analysis), sheetRows(test, analysis), itemRows(test, analysis)};
    return changeEveryTable(connection,
                            [&](int table) { return insertRows(connection, kAnalysisTables[table], rows[table]); });
}

int failedTableNumber(const Error& error)
{
    for (int table = 0; table < kAnalysisTables.size(); ++table) {
        // The brackets make the whole name match. The test's name is bound and not part of the
        // statement, so a test called like a table cannot mislead the search.
        if (error.statement.contains('[' + kAnalysisTables[table] + ']'))
            return table + 1;
    }
    return 1;
}

} // namespace quillery::answer_sheets
