#include "support/other_programs.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace quillery::test {

namespace {

struct Run {
    bool succeeded = false;
    QString output;
    QString errors;
};

Run run(const QString& program, const QStringList& arguments)
{
    constexpr int kPatienceMs = 120'000;
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(kPatienceMs);
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

QString outputOf(const QString& program, const QStringList& arguments)
{
    const Run done = run(program, arguments);
    if (!done.succeeded)
        ADD_FAILURE() << qPrintable(program) << " failed: " << qPrintable(done.errors);
    return done.output;
}

QString resavedByLibreOffice(const QString& path, const QString& format)
{
    // With a profile of its own, it does not hand the work to another LibreOffice that is running.
    static const QTemporaryDir home;
    static int runs = 0;
    const QString folder = home.filePath(QString::number(++runs));
    const QString filter = format == "csv" ? "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true" : format;
    const QStringList arguments{"-env:UserInstallation=" + QUrl::fromLocalFile(home.filePath("profile")).toString(),
                                "--headless",
                                "--convert-to",
                                filter,
                                "--outdir",
                                folder,
                                path};
    // LibreOffice now and then crashes while it makes a new profile, beside others doing the same; that says nothing
    // of the file, so it gets one more try.
    if (!run("soffice", arguments).succeeded)
        outputOf("soffice", arguments);

    const QString resaved = folder + '/' + QFileInfo(path).completeBaseName() + '.' + format;
    EXPECT_TRUE(QFileInfo::exists(resaved)) << "LibreOffice could not read " << qPrintable(path);
    return resaved;
}

} // namespace quillery::test
