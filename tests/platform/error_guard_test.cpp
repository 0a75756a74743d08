/*
 * Checks that guarded repeats or abandons a failing action as the fault handler decides, with one
 * list of faults counting over all calls.
 */
#include "platform/error_guard.h"

#include "platform/table.h"
#include "support/ui_test.h"

namespace quillery::test {
namespace {

using ErrorGuard = UiTest;

TEST_F(ErrorGuard, RunsAnActionAgainUntilItSucceedsOrIsGivenUp)
{
    std::vector<Fault> faults;
    setFaultHandler([&](const Fault& fault) {
        faults.push_back(fault);
        // The first call fails once and is retried; the second fails as faults 2 and 3, and the
        // third fault ends it; the last call is given up at fault 4.
        return faults.size() < 3 ? Recovery::Retry : Recovery::GiveUp;
    });

    EXPECT_TRUE(guarded([&] {
        if (faults.empty())
            throw Fault(Error{"Locked.", 5, "UPDATE"});
    }));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].number, 5);
    EXPECT_EQ(faults[0].parameter, "UPDATE");

    EXPECT_FALSE(guarded([] { Row{{"Mark", 1}}.integer("Makr"); }));
    ASSERT_EQ(faults.size(), 3);
    EXPECT_EQ(faults[2].parameter, "Makr");

    EXPECT_FALSE(guarded([] { *Result<int>(Error{"Unread."}); }));
    EXPECT_EQ(faults.size(), 4);
}

} // namespace
} // namespace quillery::test
