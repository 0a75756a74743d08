#pragma once

namespace quillery::test {

/// From now on, a query or change that the embedded engine takes but Access would refuse fails the running test.
void failOnStatementsAccessRefuses();

} // namespace quillery::test
