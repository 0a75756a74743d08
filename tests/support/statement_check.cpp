/*
 * Listens to the statement log through a Qt message handler and fails the running test for SQL
 * that Access would not take. Installing it turns on debug output for the log's category and puts
 * `handleMessage` in front of the previous handler. Messages of that category are checked and then
 * given to the watcher, which a `StatementWatch` sets for its lifetime. Other messages go on to
 * the previous handler, except for one plugin notice that is dropped.
 */
#include "support/statement_check.h"

#include "platform/database.h"
#include "support/printers.h"

#include <QRegularExpression>

#include <utility>

namespace quillery::test {

namespace {

QtMessageHandler nextHandler = nullptr;
std::function<void(const QString&)> watcher;

constexpr auto kIgnoreCase = QRegularExpression::CaseInsensitiveOption;

bool isAboutRows(const QString& statement)
{
    static const QRegularExpression verb(R"(^\s*(SELECT|INSERT|UPDATE|DELETE)\b)", kIgnoreCase);
    return verb.match(statement).hasMatch();
}

void check(const QString& statement)
{
    static const QRegularExpression refused(
        R"(\b(LIMIT|OFFSET|CASE|COALESCE|IFNULL|NULLIF|CAST|SUBSTR|LENGTH|ROWID|JOIN|CONFLICT|RETURNING|COLLATE)\b)"
        R"(|\b(EXCEPT|INTERSECT|GLOB|NULLS FIRST|NULLS LAST)\b|\b(UPPER|LOWER|GROUP_CONCAT|TYPEOF)\s*\()"
        R"(|\bINSERT OR\b|COUNT\s*\(\s*DISTINCT|\|\||==|!=|"|\bIS (NOT )?\?|\bIN \(\))"
        // An expression named after the column that it reads is a circular reference.
        R"(|\(\[?(?<column>\w+)\]?\) AS \[?\k<column>\b)",
        kIgnoreCase);
    if (!isAboutRows(statement))
        return;
    if (const auto match = refused.match(statement); match.hasMatch())
        ADD_FAILURE() << "Access refuses " << match.captured() << " in: " << statement;
    // Each "=" before the WHERE counts as one column: "UPDATE T SET A = 1, B = 2 WHERE ID = 3"
    // gives 2.
    if (statement.startsWith("UPDATE") && statement.section(" WHERE ", 0, 0).count('=') > 127)
        ADD_FAILURE() << "Access refuses more than 127 columns in: " << statement;
    // A list of n columns has n - 1 commas, so 255 columns (254 commas) pass and 256 fail.
    if (statement.section(" FROM ", 0, 0).section(" VALUES ", 0, 0).count(',') >= 255)
        ADD_FAILURE() << "Access refuses more than 255 columns in: " << statement;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static QSet<QString> checked;
    if (qstrcmp(context.category, statementLog().categoryName()) != 0) {
        if (!message.startsWith("This plugin does not support"))
            nextHandler(type, context, message);
        return;
    }
    // Each text is checked once per process, so a repeated statement fails only the test that ran
    // it first. The watcher still gets every repetition.
    if (!checked.contains(message)) {
        checked.insert(message);
        check(message);
    }
    if (watcher)
        watcher(message);
}

} // namespace

void failOnStatementsAccessRefuses()
{
    QLoggingCategory::setFilterRules(QString(statementLog().categoryName()) + ".debug=true");
    // Call this once: a second call would make `handleMessage` its own next handler, and it would
    // recurse without end.
    nextHandler = qInstallMessageHandler(handleMessage);
}

void expectReservedNamesBracketed(const QString& statement)
{
    // Brackets and quotes are passed over; a word before "(" is a function.
    static const QRegularExpression reserved(
        R"((\[.*?\]|'.*?')(*SKIP)(*FAIL)|\b(CDATE|COLUMN|COMMENT|COUNT|COUNTER|CURRENCY|DATE|DAY|DESCRIPTION|FIRST)"
        R"(|FULL|HOUR|INDEX|KEY|LANGUAGE|LAST|LEVEL|MEMO|MONTH|NAME|NAMES|NO|NOTE|NUMBER|OPTION|PASSWORD|PERCENT)"
        R"(|POSITION|SECTION|SIZE|TEXT|TIME|TIMESTAMP|TYPE|USER|VALUE|WORK|YEAR|YES|ZONE)\b(?!\())",
        kIgnoreCase);
    // "SELECT [Date], COUNT(*) FROM T" passes; without the brackets, Date is reported.
    if (const auto match = reserved.match(statement); match.hasMatch() && isAboutRows(statement))
        ADD_FAILURE() << "Access wants brackets round " << match.captured() << " in: " << statement;
}

// Watches nest: an inner one replaces the outer until it ends, so they must end in the reverse
// order.
StatementWatch::StatementWatch(std::function<void(const QString&)> onStatement)
    : m_outer(std::exchange(watcher, std::move(onStatement)))
{
}

StatementWatch::~StatementWatch()
{
    watcher = std::move(m_outer);
}

} // namespace quillery::test
