/*
 * Runs the repair of a record file and checks the folder afterwards, byte for byte and name by
 * name. The fixture writes a start file that names the record, loosens the database so that
 * compacting it pays, and keeps its bytes as the baseline. A repair asks for the school code,
 * makes a dated copy, asks for a yes, and then compacts into a working file that replaces the
 * record. The failure tests block or spoil one of these steps at a time and expect the record
 * unchanged.
 */
#include "session/repair.h"

#include "platform/clock.h"
#include "platform/compaction.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "session/main_screen_fixture.h"
#include "session/start_file.h"

#include <QDir>

namespace quillery::session {
namespace {

using namespace test;

const QString kStem = "ค21101#312567#1#101";

class Repair : public MainScreenTest {
protected:
    Repair()
    {
        // Stops the clock so that the name of the dated copy is known: 5 June 2024, 14:30:05
        // becomes [05062024_143005].
        setClock(QDateTime({2024, 6, 5}, {14, 30, 5}));
        EXPECT_TRUE(writeStartFile(session, {session.key(), recordFolder()}));
        // Leaves free pages for the compaction to take out.
        change("UPDATE STUDENTS SET StudImage = ?", {QByteArray(50000, 'x')});
        change("UPDATE STUDENTS SET StudImage = NULL");
        // Gives the rows differing marks from 0 to 9 (Counter 23 gets 3), so that allRows() has
        // real contents to compare.
        change("UPDATE TRANSCRIPTS SET UM01 = Counter % 10");
        // Read after the last change. A test that alters the record later must renew this
        // baseline, or isUntouched() compares with the wrong bytes.
        before = *readFile(recordPath());
        setFaultHandler([this](const Fault&) {
            ++faults;
            return Recovery::GiveUp;
        });
    }

    QString beside(const QString& ending) const { return recordFolder() + '/' + kStem + ending; }
    QString datedCopy() const { return beside("[05062024_143005].ACCDB"); }
    // Cuts the common stem from the names, leaving ".accdb" for the record itself. Only files are
    // listed, so a directory made to block a name does not show up here.
    QStringList endings() const { return QDir(recordFolder()).entryList(QDir::Files).replaceInStrings(kStem, ""); }
    bool isUntouched() const { return *readFile(recordPath()) == before; }

    // The code is accepted only inside square brackets.
    void confirm() { dialogs.enter('[' + session.School_Code + ']'); }
    void repair()
    {
        guarded([this] { repairLastRecord(session, nullptr); });
    }

    // Reads each table in name order and keeps the values of each row, so that two calls compare
    // equal only if no row or value was lost, changed or moved.
    QList<QVariantList> allRows() const
    {
        QList<QVariantList> rows;
        for (const Row& table : stored("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            for (const Row& row : stored("SELECT * FROM [" + table.text("name") + ']')) {
                rows.emplace_back();
                for (const QString& column : row.columns())
                    rows.last() << row.value(column);
            }
        }
        return rows;
    }

    QByteArray before;
    int faults = 0;
};

TEST_F(Repair, KeepsEveryRowAndADatedCopyAndLogsTheTeacherOut)
{
    const auto rows = allRows();
    // Leftovers of an earlier run, spelled in another case than the working names used further
    // down. They must neither stop the repair nor remain in the folder.
    ASSERT_TRUE(replaceFile(beside(".AX.ACCDB"), "left by an earlier run"));
    ASSERT_TRUE(replaceFile(beside(".A.BAK"), "likewise"));
    session.settings.set("main_screen", "show_panels", "true");
    open();
    click(find(window, "Container_LedraII"), "Cmd8");

    confirm();
    dialogs.answer(Answer::Yes);
    click(window, "CmdRepair");
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(statusText(), "Repair DataBase Success...");
    // The fixture stored large images and cleared them again, which is the space that compaction
    // gives back.
    EXPECT_LT(QFileInfo(recordPath()).size(), before.size());
    EXPECT_TRUE(allRows() == rows);
    EXPECT_TRUE(*readFile(datedCopy()) == before);
    EXPECT_THAT(endings(), testing::UnorderedElementsAre(".accdb", "[05062024_143005].ACCDB"));

    // The same tools needed no password before the repair, so the second title shows that the
    // log-in has lapsed.
    click(window, "CmdSDQ");
    EXPECT_EQ(dialogs.takeTitles(), (QStringList{"Compact and repair Jet Databases", "Require Password ?"}));
}

TEST_F(Repair, NeedsTheSchoolCodeInItsBracketsAndThenAYes)
{
    // The bare code without brackets and a cancelled prompt are turned away alike, and before any
    // copy is made.
    for (const std::optional<QString>& answer : {std::optional(session.School_Code), std::optional<QString>()}) {
        dialogs.enter(answer);
        repair();
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Crazy User"});
    }
    EXPECT_EQ(endings(), QStringList{".accdb"});
    EXPECT_FALSE(session.QL_PassTask);

    confirm();
    // Silence does not count as a yes. The dated copy already exists at this point because it is
    // made ahead of the question.
    dialogs.answer(Answer::TimedOut);
    repair();
    EXPECT_TRUE(isUntouched());
    EXPECT_TRUE(QFile::exists(datedCopy()));
}

TEST_F(Repair, SaysWhatTheStartFileLacks)
{
    // A missing folder line and a name that climbs out through "../" both give message 1, an empty
    // file gives 2 and an absent file gives 3. No school code is queued, as these refusals come
    // before the prompt.
    for (const QString& text : {kStem + "\r\n", "../" + kStem + "\r\n" + recordFolder(), QString()}) {
        ASSERT_TRUE(writeText(startFilePath(session), text));
        repair();
    }
    QFile::remove(startFilePath(session));
    repair();
    EXPECT_EQ(dialogs.takeTitles(), (QStringList{"1.DataBase Not Found ?", "1.DataBase Not Found ?",
                                                 "2.DataBase Not Found ?", "3.DataBase Not Found ?"}));
}

TEST_F(Repair, NeverCompactsWithoutTheDatedCopy)
{
    // A directory under the copy's name keeps the file from being written. The repair must stop
    // there, without putting its yes-or-no question.
    QDir().mkpath(datedCopy());
    confirm();
    repair();
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
    EXPECT_TRUE(isUntouched());
}

TEST_F(Repair, AWorkingFileThatCannotBeMadeLeavesTheRecordAsItWas)
{
    // Blocks the two working names one after the other. The clock stands still, so the second
    // round also has to cope with the dated copy left by the first.
    for (const char* ending : {".aX.ACCDB", ".a.BAK"}) {
        QDir().mkpath(beside(ending));
        confirm();
        dialogs.answer(Answer::Yes);
        repair();
        EXPECT_EQ(std::exchange(faults, 0), 1) << ending;
        EXPECT_TRUE(isUntouched());
        // The record and its dated copy; the blocking directory is not counted.
        EXPECT_EQ(endings().size(), 2);
        QDir().rmdir(beside(ending));
    }
}

TEST_F(Repair, AFailedCompactionNeverSwapsInAStaleCopy)
{
    before.truncate(before.size() / 8);
    // Taken while the record is still whole, so the stale file is a healthy database. Swapping it
    // in would look like a success, and only the comparison with the shortened bytes gives it
    // away.
    ASSERT_TRUE(copyFile(recordPath(), beside(".aX.ACCDB")));
    ASSERT_TRUE(replaceFile(beside(".a.BAK"), "an earlier backup"));
    ASSERT_TRUE(replaceFile(recordPath(), before));
    confirm();
    dialogs.answer(Answer::Yes);
    repair();
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(isUntouched());
    // The stale working copy is gone, while the earlier backup is still there.
    EXPECT_THAT(endings(), testing::UnorderedElementsAre(".accdb", ".a.BAK", "[05062024_143005].ACCDB"));
}

TEST_F(Repair, ACopyThatFailsItsCheckIsNotSwappedIn)
{
    // An index that no longer agrees with its table is copied as it is.
    change("CREATE INDEX byRoom ON STUDENTS (ROOM)");
    {
        // The inner block closes this connection before the file is read as the new baseline.
        // Changing the schema text alone leaves the index entries built from ROOM while they are
        // declared as ORDINAL.
        const auto record = Connection::openFile(recordPath(), {});
        ASSERT_TRUE((*record)->execute("PRAGMA writable_schema = ON"));
        ASSERT_TRUE((*record)->update("UPDATE sqlite_master SET sql = ? WHERE name = 'byRoom'",
                                      {"CREATE INDEX byRoom ON STUDENTS (ORDINAL)"}));
    }
    before = *readFile(recordPath());
    confirm();
    dialogs.answer(Answer::Yes);
    repair();
    EXPECT_EQ(faults, 1);
    EXPECT_TRUE(isUntouched());
}

TEST_F(Repair, TheOldFileIsPutBackWhenTheNewOneCannotTakeItsPlace)
{
    // The replacement does not exist, so the swap must report failure and leave the record under
    // its own name with its old bytes.
    EXPECT_FALSE(swapIn(beside(".gone"), recordPath(), beside(".BAK")));
    EXPECT_TRUE(isUntouched());
}

TEST_F(Repair, CanKeepItsBackupAndLeavesAnAccessFileAlone)
{
    dialogs.answer(Answer::Yes);
    // Blanks around the path are tolerated. With Backup::Keep the old file stays as ".a.BAK" with
    // its original bytes.
    EXPECT_TRUE(RepairDataBase13(session, nullptr, ' ' + recordPath() + ' ', Backup::Keep));
    EXPECT_EQ(dialogs.takeTitles().last(), "Delete BackUp File");
    EXPECT_TRUE(*readFile(beside(".a.BAK")) == before);

    // Moves the baseline along with the file, so that the check below is made against this text.
    before = "a file of another engine";
    ASSERT_TRUE(replaceFile(recordPath(), before));
    EXPECT_FALSE(RepairDataBase13(session, nullptr, recordPath(), Backup::Delete));
    EXPECT_TRUE(dialogs.takeMessages().at(0).text.contains("Access"));
    EXPECT_TRUE(isUntouched());

    EXPECT_FALSE(RepairDataBase13(session, nullptr, beside(".gone"), Backup::Delete));
    EXPECT_TRUE(dialogs.takeMessages().at(0).text.startsWith("ไม่มีฐานข้อมูล "));
}

} // namespace
} // namespace quillery::session
