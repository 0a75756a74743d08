/*
 * Tests the opening of record databases: the connection text, the file found for a key, what the
 * session takes over, and the start and stop of a task. Opening by full path reads the key from
 * the file name, while opening by key looks for the file in a folder. A task opens the session's
 * own record, stamps the teacher's row and loads the teacher's name; its stop stamps again and
 * closes the connection. Failures are read from return values and box titles.
 */
#include "foundation/record_file.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "support/record_test.h"

#include <QDir>

namespace quillery::test {
namespace {

class RecordFile : public RecordTest {
protected:
    // Without this a test could pass on the connection that the base fixture made instead of on
    // the one it opens itself.
    RecordFile() { session.connections.disconnect(0); }

    /// Keeps what an ODBC driver would be told.
    void noteConnections()
    {
        // The call is passed on after it is noted, so opening still succeeds or fails as it would
        // otherwise.
        session.connector = [this](const QString& path, const QString& text) {
            lastPath = path;
            lastText = text;
            return Connection::openFile(path, text);
        };
    }

    QString stamp(const QString& which) const
    {
        const Row row = stored("SELECT * FROM TEACHERS WHERE TeacCode = '101'")[0];
        return row.text(which + "_Date") + ' ' + row.text(which + "_time");
    }

    QString lastPath;
    QString lastText;
};

TEST_F(RecordFile, TheConnectionTextHoldsTheDerivedPasswordAndAQuotedPath)
{
    noteConnections();
    const RecordKey key = parseRecordName("ว33290#462566#1#72A.ACCDB");
    EXPECT_EQ(recordStem(key, kOldRecordSeparator), "ว33290_462566_1_72a");

    EXPECT_FALSE(connectRecord(session, "/a;pwd=}x/b", key));
    // The braces keep the ;pwd= inside the path from starting an entry of its own, and a closing
    // brace within them is doubled. The password is deciphered from the key's fields in lower
    // case, without the Thai letter and the separators: 33290, 462566, 1 and 72a.
    EXPECT_EQ(lastText, "driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ={/a;pwd=}}x/b};uid=admins;pwd="
                            + MyDecrypt("33290462566172a", session.cipher.passwordWidth()));

    // Braces appear only where a value needs them: around the password with its semicolon, not
    // around /old.
    session.settings.set("old_files", "password", "a;b");
    EXPECT_FALSE(connectOldRecord(session, "/old"));
    EXPECT_TRUE(lastText.endsWith(";DBQ=/old;uid=Admin;pwd={a;b};")) << lastText;
}

TEST_F(RecordFile, OpeningInFullTakesTheSessionFromTheNameOnlyOnSuccess)
{
    const QString folder = programFolder() + "/My Records";
    const QString path = folder + "/E33290#462566#2#72A.AccDb";
    // The first call finds no file and the second a file that is no database. Each shows a box of
    // its own, and the session's key must survive both.
    EXPECT_EQ(QuilleryOpenFull(session, nullptr, path), -1);
    QDir().mkpath(folder);
    ASSERT_TRUE(replaceFile(path, "no database"));
    EXPECT_LT(QuilleryOpenFull(session, nullptr, path), 0);
    EXPECT_EQ(dialogs.takeTitles(), (QStringList{"DataBase Not Found ?", "Ravels51 Module Er-3C"}));
    EXPECT_EQ(recordStem(session.key()), "ค21101#312567#1#101");

    ASSERT_TRUE(copyFile(recordPath(), path));
    EXPECT_GT(QuilleryOpenFull(session, nullptr, path), 0);
    EXPECT_EQ(recordStem(session.key()), "e33290#462566#2#72a");
    EXPECT_EQ(session.QL_Path, folder);
    EXPECT_EQ(session.QL_File, path);
    // The key is in lower case by now and the file name is not, so the file has to be found
    // regardless of case.
    EXPECT_GT(QuilleryOpenDataBase(session, nullptr, session.key(), folder), 0);
}

TEST_F(RecordFile, AFieldCannotLeadOutOfTheFolder)
{
    RecordKey key = session.key();
    // The slash would turn the code into a path below the folder, so no file may be found for it.
    key.code.prepend("records/");
    EXPECT_EQ(QuilleryOpenDataBase(session, nullptr, key, programFolder()), -1);
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"DataBase Not Found ?"});
}

TEST_F(RecordFile, ATaskRunsOnThePickedFileAndStampsItsStartAndStop)
{
    ASSERT_TRUE(copyFile(recordPath(), recordPath().chopped(5) + "ACCDB"));
    noteConnections();
    // Blanked so that the name can only come back from the record. The term set below must, by
    // contrast, survive the start.
    const QString formalName = std::exchange(session.QL_TeacName, {});
    session.vTerm = "2";

    setClock(QDateTime({2024, 3, 5}, {9, 7, 45}));
    ASSERT_GT(LedraIIMarkStart(session, nullptr), 0);
    EXPECT_EQ(lastPath, recordPath());
    EXPECT_EQ(session.QL_TeacName, formalName);
    EXPECT_EQ(session.vTerm, "2");
    // The stamp has the Buddhist year, 2024 + 543 = 2567, and pads day, month and hour to two
    // digits.
    EXPECT_EQ(stamp("Start"), "05/03/2567 09:07:45");

    EXPECT_TRUE(Transaction(session.connection()).commit());
    setClock(QDateTime({2024, 3, 6}, {15, 0, 1}));
    LedraIIMarkStop(session);
    EXPECT_EQ(stamp("Stop"), "06/03/2567 15:00:01");
    EXPECT_EQ(session.QL_Handle, 0);
    EXPECT_FALSE(session.connection().isOpen());
}

TEST_F(RecordFile, ATaskOpensWithoutItsTeacherAndSubject)
{
    change("DELETE FROM TEACHERS");
    dropTable("SUBJECTS");
    EXPECT_GT(LedraIIMarkStart(session, nullptr), 0);
    // The name is built from parts around blanks, so without a teacher's row two blanks remain.
    EXPECT_EQ(session.QL_TeacName, "  ");
    EXPECT_EQ(session.QL_Title, "");
    EXPECT_TRUE(session.QL_PassTask);
}

TEST_F(RecordFile, TheOuterOfTwoNestedTasksIsClosedToo)
{
    // Each start needs a stop of its own. The first stop closes only the inner connection, and the
    // second must find its way back to the outer one.
    const int outer = LedraIIMarkStart(session, nullptr);
    LedraIIMarkStart(session, nullptr);
    LedraIIMarkStop(session);
    EXPECT_TRUE(session.connections[outer].isOpen());
    LedraIIMarkStop(session);
    EXPECT_FALSE(session.connections[outer].isOpen());
}

TEST_F(RecordFile, ATaskThatCannotOpenItsFileLogsTheTeacherOut)
{
    ASSERT_TRUE(replaceFile(recordPath(), "no database"));
    // 0 is the handle of a failed start, and clearing QL_PassTask is what logs the teacher out.
    EXPECT_EQ(LedraIIMarkStart(session, nullptr), 0);
    EXPECT_EQ(dialogs.takeTitles(), (QStringList{"Ravels51 Module Er-3C", "Connect Database Fail"}));
    EXPECT_FALSE(session.QL_PassTask);
}

} // namespace
} // namespace quillery::test
