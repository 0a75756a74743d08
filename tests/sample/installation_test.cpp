/*
 * Checks the generated sample installation from two sides: as the make-sample program, run as a
 * separate process and judged by its exit code and the files it leaves, and as a library call
 * whose record is queried directly. Every test works in its own temporary folder, which is removed
 * when the test ends.
 */
#include "sample/installation.h"

#include "foundation/session.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

namespace quillery::sample {
namespace {

// Waits without a time limit. A process that cannot start gives -1, which neither a success, 0,
// nor a refusal, 1, can be mistaken for.
int makeSample(const QStringList& arguments)
{
    QProcess process;
    process.start(QUILLERY_BIN "/make-sample", arguments);
    return process.waitForFinished(-1) ? process.exitCode() : -1;
}

// Keys are paths relative to the folder, so the contents of two installations can be compared name
// by name.
QMap<QString, QByteArray> filesIn(const QDir& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator entries(folder.path(), QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        files[folder.relativeFilePath(path)] = *readFile(path);
    }
    return files;
}

TEST(MakeSample, GivesTheSameFilesForTheSameArguments)
{
    const QTemporaryDir folder;
    for (const QString name : {"first", "second"})
        ASSERT_EQ(makeSample({folder.filePath(name), "--pupils", "9"}), 0);

    // Being const, the map answers a name it lacks with an empty array instead of adding it, so an
    // absent file fails the checks below.
    const auto first = filesIn(folder.filePath("first"));
    const auto second = filesIn(folder.filePath("second"));
    for (const QString name : {"records/ค21101#312567#1#101.accdb", "records/ค21101#312566#1#101.accdb",
                               "records/ก21901#312567#1#101.accdb", "records/TC101.jpg", "quillerys.accdb"})
        EXPECT_FALSE(first[name].isEmpty()) << name;
    for (const QString& name : second.keys())
        EXPECT_TRUE(first[name] == second[name]) << name;
    EXPECT_TRUE((*Session::start(folder.filePath("first")))->settings.flag("main_screen", "show_panels"));
}

TEST(MakeSample, RefusesAFolderInUseAndABadNumber)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(writeText(folder.filePath("Absent.Txt"), "a school's own"));
    EXPECT_EQ(makeSample({folder.path()}), 1);
    EXPECT_EQ(makeSample({folder.filePath("new"), "--pupils", "many"}), 1);
    // Also shows that the bad pupil number was rejected before the folder "new" was created.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Absent.Txt"});
    EXPECT_EQ(*readText(folder.filePath("Absent.Txt")), "a school's own");
}

TEST(MakeSample, WritesATermThatAddsUp)
{
    const QTemporaryDir folder;
    const auto record = *Connection::openFile(*makeInstallation(folder.path(), 45), {});
    const auto count = [&](const QString& rows) { return (*record->query("SELECT COUNT(*) FROM " + rows))[0].at(0); };

    // With 45 pupils the first room takes 40, which leaves 5 for room 2.
    EXPECT_EQ(count("STUDENTS WHERE ROOM = 2"), 5);
    // The -1 takes off the one transcript whose total is itself -1 and so is no sum of its parts;
    // the next check finds that row.
    EXPECT_EQ(count("TRANSCRIPTS WHERE TotalMark = UM01 + UM02 + UM03 + UM04 + MidtermMark + FinalMark"), 45 + 3 - 1);
    EXPECT_EQ(count("TRANSCRIPTS WHERE TotalMark = -1 AND Grade = 'ร'"), 1);
    // A pupil without TimeCourse rows gets a null sum, which equals nothing, so such a row drops
    // out on the left just as zero hours do on the right.
    EXPECT_EQ(count("TRANSCRIPTS t WHERE AbsentHours = (SELECT SUM(AbsentHours) FROM TimeCourse WHERE ID = t.ID)"),
              count("TRANSCRIPTS WHERE AbsentHours > 0"));
}

} // namespace
} // namespace quillery::sample
