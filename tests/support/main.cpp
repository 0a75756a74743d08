#include "foundation/theme.h"
#include "support/statement_check.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // The offscreen platform's own screen is smaller than the program accepts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLERY_TEST_SCREEN);
    const QApplication application(argc, argv);
    quillery::theme::apply();
    quillery::test::failOnStatementsAccessRefuses();
    return RUN_ALL_TESTS();
}
