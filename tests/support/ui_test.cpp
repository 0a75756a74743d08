/*
 * Turns a fault that reaches the handler into a test failure, and resets the handler, clock and
 * status popup after the test.
 */
#include "support/ui_test.h"

#include "platform/clock.h"
#include "platform/status_popup.h"

namespace quillery::test {

UiTest::UiTest()
    : m_outerHandler(setFaultHandler([](const Fault& fault) {
          ADD_FAILURE() << fault.what() << " in " << fault.procedure << ", line " << fault.line;
          return Recovery::GiveUp;
      }))
{
}

UiTest::~UiTest()
{
    setFaultHandler(m_outerHandler);
    setClock(std::nullopt);
    hideStatus();
}

} // namespace quillery::test
