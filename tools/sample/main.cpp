/*
 * Reads the folder and the number of pupils from the command line, has makeInstallation do the
 * work, and prints the record's path or the error.
 */
#include "sample/installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace quillery::sample;
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Makes a sample installation, with an invented school and its subject records.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "A new or empty folder.");
    const QCommandLineOption pupils("pupils", "How many pupils the teacher has.", "N", QString::number(kUsualPupils));
    parser.addOption(pupils);
    parser.process(application);
    // showHelp ends the program, so the code below has one folder name. An empty one is refused
    // because QDir would take it as the current folder.
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty())
        parser.showHelp(EXIT_FAILURE);

    // toInt gives 0 for text that is no number, and makeInstallation refuses 0.
    const auto record = makeInstallation(parser.positionalArguments().first(), parser.value(pupils).toInt());
    if (!record) {
        QTextStream(stderr) << "make-sample: " << record.error().text << '\n';
        return EXIT_FAILURE;
    }
    QTextStream(stdout) << "Made " << *record << '\n';
    return EXIT_SUCCESS;
}
