/*
 * Checks file lookup, text encodings, replacement of files and INI parsing, mostly on real files
 * in a temporary folder. Texts are written and read back, and fixed bytes pin down the encoding
 * where a round trip alone would not show it.
 */
#include "platform/files.h"

#include "platform/ini_file.h"
#include "support/printers.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace quillery::test {
namespace {

class Files : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("Absent.Txt");
};

TEST_F(Files, NamesMatchInAnyCaseAndCannotLeaveTheirFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("T101"));
    ASSERT_TRUE(replaceFile(folder.filePath("T101/tc101.JPG"), "x"));
    EXPECT_EQ(findFile(folder.path(), {"t101", "TC101.jpg"}), folder.filePath("T101/tc101.JPG"));
    EXPECT_EQ(pathIn(folder.path(), {"t101", "New.txt"}), folder.filePath("T101/New.txt"));
    EXPECT_FALSE(findFile(folder.path(), {"T101"}));

    // Each piece has to be one plain name, so even the path of an existing file is refused. The
    // empty result then makes writeText fail.
    for (const char* piece : {"..", "T101/tc101.JPG", "T101\\x", "/etc", ""})
        EXPECT_EQ(pathIn(folder.path(), {piece}), "") << piece;
    EXPECT_FALSE(writeText(pathIn(folder.path(), {"../out.txt"}), "x"));
}

TEST_F(Files, ReadersTakeEitherEncodingAndLineEnd)
{
    // A1 D2 is กา in code page 874 but no valid UTF-8, which tells the first file from the other
    // two. The blank line counts; the end of the last line adds none.
    const QByteArray files[] = {"\xA1\xD2\r\n\r\nb\r\n", "กา\n\nb",
                                "\xEF\xBB\xBF"
                                "กา\r\n\nb\n"};
    for (const QByteArray& bytes : files) {
        ASSERT_TRUE(replaceFile(path, bytes));
        EXPECT_EQ(*readLines(path), (QStringList{"กา", "", "b"}));
    }
    ASSERT_TRUE(replaceFile(path, {}));
    EXPECT_TRUE(readLines(path)->isEmpty());
    EXPECT_FALSE(readLines(folder.filePath("missing.txt")));
    EXPECT_FALSE(readLines(folder.path()));
}

TEST_F(Files, WritersUseTheThaiCodePageUnlessTheTextWouldNotSurviveIt)
{
    ASSERT_TRUE(writeLines(path, {"กา", "b"}));
    EXPECT_EQ(readFile(path)->toHex().toStdString(), "a1d20d0a620d0a");
    EXPECT_EQ(codePage874(u'๛'), 0xFB);

    // The code page bytes of the last would pass for UTF-8.
    for (const QString text : {"กา é 日本", "ก้า๛…", "ยก"}) {
        // In the code page ยก is C2 A1, which UTF-8 reads as ¡.
        ASSERT_TRUE(writeText(path, text));
        EXPECT_EQ(*readText(path), text);
    }
}

TEST_F(Files, AReplacementThatCannotBeWrittenLeavesTheOldFile)
{
    ASSERT_TRUE(replaceFile(path, "old"));
    {
        // A limit on the size of files stands in for a full disk.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit small{100, usual.rlim_max};
        // Without this, passing the limit would end the process by a signal instead of failing the
        // write.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        // The small content may fail only when a buffer is flushed, the large one already while it
        // is written.
        for (const int size : {200, 200000})
            EXPECT_FALSE(replaceFile(path, QByteArray(size, 'x')));
    }
    EXPECT_FALSE(copyFile(folder.filePath("missing"), path));
    EXPECT_EQ(*readText(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Absent.Txt"});
}

TEST(IniFile, KeepsValuesWholeAndIgnoresTheCaseOfNames)
{
    // A value runs from the first = to the end of its line, trimmed, so a=b;"c",#d stays whole. An
    // empty value is found as an empty text, a missing name not at all.
    const IniFile ini =
        IniFile::parse("; a = comment\r\n[Online]\r\n Password = a=b;\"c\",#d \nempty =\n[ main ]\nshow=TRUE");
    EXPECT_EQ(ini.value("online", "PASSWORD"), "a=b;\"c\",#d");
    EXPECT_EQ(ini.find("online", "empty"), QString());
    EXPECT_FALSE(ini.find("online", "show"));
    EXPECT_FALSE(ini.find("", "; a"));
    EXPECT_TRUE(ini.flag("main", "show"));
    EXPECT_FALSE(ini.flag("online", "password"));
}

} // namespace
} // namespace quillery::test
