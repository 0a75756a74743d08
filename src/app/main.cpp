/*
 * Sets up Qt and the theme, creates the program for the current folder and runs the event loop
 * once the main screen is open.
 */
#include "app/program.h"
#include "foundation/theme.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdlib>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // Closing the last window must not end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    quillery::theme::apply();

    const auto program = quillery::app::Program::inFolder(QDir::toNativeSeparators(QDir::currentPath()));
    if (!program)
        return EXIT_FAILURE;
    if (!program->start(QApplication::primaryScreen()->size()))
        return EXIT_SUCCESS;
    return QApplication::exec();
}
