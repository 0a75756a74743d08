/*
 * Runs the login form against copies of a record and checks what it leaves in the session and in
 * the start file. `inLogin` registers the callback before `run`, because the callback has to act
 * while the form is up, and `pick` likewise sets the file to be chosen before it clicks. A login
 * has two stages: a pick reads the teacher, subject and school from the record, and the password
 * then starts the session. A QL_FullName of "?" means that no file is chosen, which is the state
 * every failed or abandoned login must return to.
 */
#include "session/login_form.h"

#include "foundation/record_file.h"
#include "platform/files.h"
#include "support/record_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace quillery::session {
namespace {

using namespace test;

class LogIn : public RecordTest {
protected:
    // Connection 0 is closed so that the form does not start with the record already open.
    LogIn() { session.connections.disconnect(0); }

    void inLogin(const std::function<void(QDialog&)>& use)
    {
        dialogs.inForm("ledraii_start", use);
        LoginForm(session, nullptr).run();
    }

    void pick(QDialog& form, const std::optional<QString>& path)
    {
        dialogs.pick(path);
        click(form, "CommandFile");
    }

    // An empty `path` stands for the test's own record. The result is the session's flag, so the
    // form must clear it on a new login: otherwise an accepted password would make the next, wrong
    // one look accepted.
    bool logsInWith(const QString& password, const QString& path = {})
    {
        inLogin([&](QDialog& form) {
            pick(form, path.isEmpty() ? recordPath() : path);
            type(password + '\n');
        });
        return session.QL_PassTask;
    }

    QString copyNamed(const QString& name) const
    {
        const QString path = recordFolder() + '/' + name;
        QDir().mkpath(folderOf(path));
        EXPECT_TRUE(copyFile(recordPath(), path));
        return path;
    }

    void expectNothingChosen(QDialog& form)
    {
        EXPECT_EQ(session.QL_FullName, "?");
        EXPECT_FALSE(find(form, "Gbutton1").isEnabled());
    }

    QString startFile() const { return programFolder() + "/Quillery2551.Txt"; }
};

TEST_F(LogIn, ShowsWhoseRecordItIsAndBeginsTheSession)
{
    const QString teacher = session.QL_TeacName;
    // Empties the school name in the session while the expected title is built, so the title can
    // only be right if the pick reads the name from the record.
    const QString school = session.School_Code + "  " + std::exchange(session.School_Name, {});
    change("UPDATE SUBJECTS SET Code = 'E21101'");
    const QString path = copyNamed("Term Two/E21101#462566#2#101.ACCDB");

    inLogin([&](QDialog& form) {
        expectTidy(form, "login");
        expectNothingChosen(form);
        EXPECT_TRUE(find(form, "CommandFile").hasFocus());
        pick(form, path);
        EXPECT_EQ(textOf(form, "lblTitle"), school);
        EXPECT_EQ(textOf(form, "Label1"), "รหัสครู 101  " + teacher);
        EXPECT_EQ(textOf(form, "Label2"), "รหัสวิชา E21101  " + session.QL_Title);
        // The wrong password stays in the box, masked. The next typing has to replace it rather
        // than add to it, or the login below would fail.
        type("123\n");
        EXPECT_EQ(find<QLineEdit>(form, "TeacPassword").displayText(), "###");
        expectTidy(form, "login-picked");
        type("1234");
        click(form, "Gbutton1");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(session.QL_PassTask);
    EXPECT_EQ(session.QL_FullName, path);
    // The key is in lower case, though the picked name is not. The start file holds this stem and,
    // on a second line, the folder as it was picked.
    EXPECT_EQ(recordStem(session.key()), "e21101#462566#2#101");
    EXPECT_EQ(*readText(startFile()), "e21101#462566#2#101\r\n" + recordFolder() + "/Term Two");
    // The connection next to the session's own must not be left open after the login.
    EXPECT_FALSE(session.connections[session.QL_Handle + 1].isOpen());
}

TEST_F(LogIn, ExpectsThePasswordElseTheBirthdayElseTheDefault)
{
    const struct {
        QVariant password, birthday;
        QString fallback, typed;
        bool accepted;
    } cases[] = {
        {"Ab'c  ", "05/11/2518", "d", "Ab`c ", true},
        {"Ab'c", {}, "d", "Ab'c", false},
        {"Abc", {}, "d", "abc", false},
        {"Abc", {}, "d", " Abc", false},
        {"Abc", {}, "d", "Abcd", false},
        {"Abc", "05/11/2518", "d", "05/11/2518", false},
        {"  ", "05/11/2518", "d", "05/11/2518", true},
        {{}, "05/11/2518", "d", "d", false},
        {{}, "  /  /    ", "d", "d", true},
        {{}, {}, "", "", false},
    };
    for (const auto& test : cases) {
        change("UPDATE TEACHERS SET t_password = ?, BIRTHDAY = ?", {test.password, test.birthday});
        session.settings.set("login", "default_password", test.fallback);
        EXPECT_EQ(logsInWith(test.typed), test.accepted) << test.typed;
    }
}

TEST_F(LogIn, TheFourthWrongPasswordEndsTheProgramWhateverIsPickedBetween)
{
    inLogin([&](QDialog& form) {
        for (const QString count : {"1", "2", "3"}) {
            pick(form, recordPath());
            type("wrong\n");
            EXPECT_TRUE(textOf(form, "LblPW").startsWith("เตือนครั้งที่ " + count + ' '));
        }
        EXPECT_FALSE(session.isShutDown);
        // Enter alone sends the wrong password still in the box for the fourth time. The pick
        // before each of the first three attempts must not have set the count back.
        type("\n");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(session.isShutDown);
    EXPECT_EQ(session.QL_FullName, "?");
    EXPECT_FALSE(QFile::exists(startFile()));
}

TEST_F(LogIn, APickThatFailsSaysWhyAndTakesNoEarlierPassword)
{
    const auto holding = [this](const QString& teacher, const QByteArray& bytes) {
        const QString path = recordFolder() + "/ค21101#312567#1#" + teacher + ".accdb";
        EXPECT_TRUE(replaceFile(path, bytes));
        return path;
    };
    const auto without = [this](const QString& table) {
        // The folder is named after the table, so both copies can carry the same valid file name.
        const QString path = copyNamed(table + "/ค21101#312567#1#101.accdb");
        EXPECT_TRUE((*Connection::openFile(path, {}))->execute("DROP TABLE " + table));
        return path;
    };
    const std::pair<std::optional<QString>, QStringList> cases[] = {
        {std::nullopt, {"เลือกฐานใหม่ [1]"}},
        {copyNamed("ค2110#312567#1#101.accdb"), {"เลือกฐานใหม่ [2]"}},
        {copyNamed("ค21101#312567#1#101.accdx"), {}},
        {recordFolder() + "/ค21101#312567#1#777.accdb", {}},
        {holding("201", {}), {"Quillery"}},
        {holding("202", QByteArray(4096, '\x5a')), {"Quillery"}},
        {without("TEACHERS"), {"Teachers Database Fail"}},
        {copyNamed("ค21101#312567#1#999.accdb"), {"Teachers Database 0"}},
        {without("SUBJECTS"), {"Subjects Database Fail"}},
        {copyNamed("ค99999#312567#1#101.accdb"), {"Subjects Database 0"}},
    };
    // Taken after the cases have made their files. The list must be the same at the end: picking
    // the file of teacher 777, which does not exist, must not create it.
    const QStringList files = QDir(recordFolder()).entryList();
    inLogin([&](QDialog& form) {
        for (const auto& [path, titles] : cases) {
            SCOPED_TRACE(path.value_or("cancelled").toStdString());
            // A good pick comes before each bad one. Were its teacher's password kept, the right
            // password typed below would still start a session.
            pick(form, recordPath());
            pick(form, path);
            EXPECT_EQ(dialogs.takeTitles(), titles);
            expectNothingChosen(form);
            typeInto(form, "TeacPassword", "1234\n");
            ASSERT_FALSE(session.QL_PassTask);
        }
    });
    EXPECT_EQ(QDir(recordFolder()).entryList(), files);
}

TEST_F(LogIn, ALockedRecordIsRefused)
{
    const auto other = Connection::openFile(recordPath(), {});
    // `other` holds the exclusive lock until the test ends, so the form cannot read the record it
    // is given.
    ASSERT_TRUE((*other)->execute("BEGIN EXCLUSIVE"));
    inLogin([&](QDialog& form) {
        pick(form, recordPath());
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Quillery"});
        expectNothingChosen(form);
    });
}

TEST_F(LogIn, AnUnreadableSchoolDoesNotStopThePick)
{
    dropTable("SchoolInformation");
    EXPECT_TRUE(logsInWith("1234"));
    EXPECT_EQ(session.School_Code, "X");
    EXPECT_EQ(session.School_Name, "");
}

TEST_F(LogIn, AStartThatFailedCanBeTriedAgain)
{
    inLogin([&](QDialog& form) {
        pick(form, recordPath());
        // The file vanishes between the pick and the password, so the pick succeeds and the start
        // fails. Once the file is back, Enter alone is enough, because the form has kept both the
        // pick and the password.
        QFile::rename(recordPath(), recordPath() + ".away");
        type("1234\n");
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"DataBase Not Found ?"});
        EXPECT_EQ(session.QL_FullName, "?");
        QFile::rename(recordPath() + ".away", recordPath());
        type("\n");
    });
    EXPECT_TRUE(session.QL_PassTask);
    EXPECT_EQ(session.QL_FullName, recordPath());
}

TEST_F(LogIn, ANameWithOtherSeparatorsCannotBeStarted)
{
    // The name has underscores where the other records have #, so its parts cannot be told apart
    // and the right password does not help.
    EXPECT_FALSE(logsInWith("1234", copyNamed("old/ค21101_312555_1_101.accdb")));
    EXPECT_EQ(dialogs.takeTitles(), (QStringList{"DataBase Not Found ?", "Connect Database Fail"}));
}

TEST_F(LogIn, AStartFileThatCannotBeWrittenIsReportedButKeepsNobodyOut)
{
    // A folder with the name of the start file makes writing that file fail. The fault must be
    // reported once and the login must still succeed.
    QDir().mkpath(startFile());
    int faults = 0;
    setFaultHandler([&](const Fault&) {
        ++faults;
        return Recovery::GiveUp;
    });
    EXPECT_TRUE(logsInWith("1234"));
    EXPECT_EQ(faults, 1);
}

TEST_F(LogIn, LeavingInAnyWayForgetsThePickedFile)
{
    for (const bool byButton : {true, false}) {
        inLogin([&](QDialog& form) {
            pick(form, recordPath());
            if (byButton)
                click(form, "Rbutton1");
            else
                form.close();
        });
        EXPECT_EQ(session.QL_Code, "EXIT");
        EXPECT_EQ(session.QL_FullName, "?");
    }
}

TEST_F(LogIn, TheHiddenControlsListAFolderAndChooseTheLanguage)
{
    copyNamed("ท11101#252566#1#102.ACCDB");
    inLogin([&](QDialog& form) {
        // The button asks twice, first for the folder and then for a file, and the answers are
        // used in this order.
        dialogs.pick(recordFolder() + '/');
        dialogs.pick(recordPath());
        // These controls are hidden, so the button's own `click` is called instead of a mouse
        // click. The list's signal is emitted by hand because Qt sends `textActivated` only when a
        // user makes the choice.
        find<QAbstractButton>(form, "Command1").click();
        EXPECT_EQ(textOf(form, "DataPath"), recordFolder());
        EXPECT_EQ(textOf(form, "vTerm"), "ภาคเรียนที่ 1");
        const QStringList listed = entriesOf(form, "CbSelect");
        ASSERT_EQ(listed.size(), 2);

        emit find<QComboBox>(form, "CbSelect").textActivated(listed[1]);
        find<QAbstractButton>(form, "Command3").click();
        EXPECT_EQ(session.nLanguage, "2");
        EXPECT_EQ(textOf(form, "SubjCode"), "ท11101");
        // The chosen name has 25 before the year 2566, and its 2 is the primary level with six
        // years. The test's own record has a 3 there, for secondary.
        EXPECT_EQ(textOf(form, "vLevel"), "Primary");
        EXPECT_EQ(entriesOf(form, "vYearth").size(), 6);
        EXPECT_EQ(textOf(form, "vTerm"), "All Year");
        expectNothingChosen(form);
    });
}

} // namespace
} // namespace quillery::session
