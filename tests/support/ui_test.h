#pragma once

#include "platform/error_guard.h"
#include "support/printed_reports.h"
#include "support/scripted_dialogs.h"
#include "support/widgets.h"

namespace quillery::test {

/// The base of every test that shows something: dialogs are scripted, and a fault that reaches the guard fails.
class UiTest : public testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    ScriptedDialogs dialogs;
    PrintedReports printed;

private:
    FaultHandler m_outerHandler;
};

} // namespace quillery::test
