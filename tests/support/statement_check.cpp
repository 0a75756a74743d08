#include "support/statement_check.h"

#include "platform/database.h"
#include "support/printers.h"

#include <QRegularExpression>

namespace quillery::test {

namespace {

QtMessageHandler nextHandler = nullptr;

void check(const QString& statement)
{
    constexpr auto ignoreCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression rowStatement(R"(^\s*(SELECT|INSERT|UPDATE|DELETE)\b)", ignoreCase);
    static const QRegularExpression refused(
        R"(\b(LIMIT|OFFSET|CASE|COALESCE|IFNULL|NULLIF|CAST|SUBSTR|LENGTH|ROWID|JOIN|CONFLICT|RETURNING|COLLATE)\b)"
        R"(|\bINSERT OR\b|COUNT\s*\(\s*DISTINCT|\|\||==|!=|")",
        ignoreCase);
    if (!rowStatement.match(statement).hasMatch())
        return;
    if (const auto match = refused.match(statement); match.hasMatch())
        ADD_FAILURE() << "Access refuses " << match.captured() << " in: " << statement;
    if (statement.startsWith("UPDATE") && statement.section(" WHERE ", 0, 0).count('=') > 127)
        ADD_FAILURE() << "Access refuses more than 127 columns in: " << statement;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static QSet<QString> checked;
    if (qstrcmp(context.category, statementLog().categoryName()) != 0) {
        if (!message.startsWith("This plugin does not support"))
            nextHandler(type, context, message);
    } else if (!checked.contains(message)) {
        checked.insert(message);
        check(message);
    }
}

} // namespace

void failOnStatementsAccessRefuses()
{
    QLoggingCategory::setFilterRules(QString(statementLog().categoryName()) + ".debug=true");
    nextHandler = qInstallMessageHandler(handleMessage);
}

} // namespace quillery::test
