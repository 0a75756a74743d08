// Measures the real forms on the embedded engine against two floors, and prints the speed table.
// Each size of class is worked in a process of its own, so that its peak memory is its own.

#include "bench/table.h"
#include "foundation/theme.h"
#include "platform/error_guard.h"
#include "sample/installation.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace quillery::bench {

namespace {

constexpr int kRounds = 7;
// The quickest of these starts counts, which leaves out those slowed by other load on the machine.
constexpr int kStarts = 15;

// Runs a program that stands beside this one, and waits for it without a time limit. A failed
// start, a crash or a non-zero exit code stops the whole benchmark through qFatal, so the text
// returned comes from a run that succeeded. Standard error is read only for the failure message.
QByteArray outputOf(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qUtf8Printable(program),
               (process.readAllStandardOutput() + process.readAllStandardError()).constData());
    return process.readAllStandardOutput();
}

double bestStartMs(const QString& program, const QString& folder)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int start = 0; start < kStarts; ++start) {
        QElapsedTimer timer;
        timer.start();
        outputOf(program, {}, folder);
        best = std::min(best, timer.nsecsElapsed());
    }
    // From nanoseconds: 84,500,000 becomes 84.5 ms.
    return static_cast<double>(best) / 1e6;
}

// Reads the kernel's high-water mark of resident memory, which counts in units of 1,024 bytes:
// "VmHWM: 81920 kB" becomes 80 MiB.
double peakMemoryMiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The child's part: prints its peak memory, then a line for each measure.
int work(const QString& programFolder, const QString& recordPath)
{
    theme::apply();
    Bench bench(programFolder, recordPath);
    for (; bench.round < kRounds; ++bench.round)
        workThroughTheTerm(bench);

    QTextStream out(stdout);
    // measure() takes the first line as the memory and splits the others at tabs, so order and
    // separators must match it.
    out << peakMemoryMiB() << '\n';
    for (const Measure& measure : bench.measures())
        out << measure.name << '\t' << static_cast<int>(measure.budget) << '\t' << measure.milliseconds << '\n';
    // A gtest check that failed during the work fails the child, and outputOf() then stops the
    // parent.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

Run measure(int pupils)
{
    // Must outlive both children, since its destructor deletes the installation.
    const QTemporaryDir folder;
    const auto record = sample::makeInstallation(folder.path(), pupils);
    if (!record)
        throw Fault(record.error());

    QStringList lines =
        QString(outputOf("quillery-bench", {folder.path(), *record}, folder.path())).split('\n', Qt::SkipEmptyParts);
    // The start is timed after the work but listed first, for both sizes alike, because the table
    // pairs rows by position.
    Run run{.measures = {{"start to the log-in form", Budget::Start, bestStartMs("bench-log-in", folder.path())}},
            .peakMemoryMiB = lines.takeFirst().toDouble()};
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        run.measures.push_back({fields[0], static_cast<Budget>(fields[1].toInt()), fields[2].toDouble()});
    }
    return run;
}

} // namespace

} // namespace quillery::bench

int main(int argc, char** argv)
{
    using namespace quillery::bench;
    // Must come before QApplication, which picks its platform when it is constructed. The children
    // inherit it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLERY_TEST_SCREEN);
    const QApplication application(argc, argv);
    // The program's name and the two paths that measure() passes: this process is a child.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 3)
        return work(arguments[1], arguments[2]);

    // Stays false when a fault ends the block early, so that the exit code reports failure then
    // too.
    bool withinBudget = false;
    quillery::guarded([&withinBudget] {
        const double bareWindowMs = bestStartMs("bench-bare-window", {});
        const Run at600 = measure(600);
        withinBudget = printSpeedTable(bareWindowMs, at600, measure(6000));
    });
    return withinBudget ? EXIT_SUCCESS : EXIT_FAILURE;
}
