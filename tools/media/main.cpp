// Writes the sounds and stand-in pictures of a program folder. Installing runs it.

#include "sample/installation.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const quillery::Status written =
        arguments.size() == 2 ? quillery::sample::writeProgramMedia(arguments[1]) : quillery::Error{"Name one folder."};
    if (!written)
        QTextStream(stderr) << "make-media: " << written.error().text << '\n';
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
