#pragma once

#include <QString>

#include <functional>

namespace quillery::test {

/// From now on, a query or change that the embedded engine takes but Access would refuse fails the running test.
void failOnStatementsAccessRefuses();

/// Fails the test when a name that Access reserves stands without brackets. The tests' own statements need not care,
/// so this is for a `StatementWatch` over the program's.
void expectReservedNamesBracketed(const QString& statement);

/// While it lives, `onStatement` is called just before each statement runs, on whichever connection.
class StatementWatch {
public:
    explicit StatementWatch(std::function<void(const QString&)> onStatement);
    ~StatementWatch();
    Q_DISABLE_COPY_MOVE(StatementWatch)

private:
    std::function<void(const QString&)> m_outer;
};

} // namespace quillery::test
