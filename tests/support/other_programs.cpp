#include "support/other_programs.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace quillery::test {

QString outputOf(const QString& program, const QStringList& arguments)
{
    constexpr int kPatienceMs = 120'000;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kPatienceMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        ADD_FAILURE() << qPrintable(program) << " failed: " << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString resavedByLibreOffice(const QString& path, const QString& format)
{
    // With a profile of its own, it does not hand the work to another LibreOffice that is running.
    static const QTemporaryDir home;
    static int runs = 0;
    const QString folder = home.filePath(QString::number(++runs));
    const QString filter = format == "csv" ? "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true" : format;
    outputOf("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(home.filePath("profile")).toString(),
                         "--headless", "--convert-to", filter, "--outdir", folder, path});

    const QString resaved = folder + '/' + QFileInfo(path).completeBaseName() + '.' + format;
    EXPECT_TRUE(QFileInfo::exists(resaved)) << "LibreOffice could not read " << qPrintable(path);
    return resaved;
}

} // namespace quillery::test
