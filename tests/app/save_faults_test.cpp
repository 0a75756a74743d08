// Every save of the program against what can befall the record file. Each is first made undisturbed, which shows what
// it writes and how it reports its success.

#include "app/task_test.h"
#include "platform/files.h"
#include "support/grids.h"
#include "support/odbc.h"
#include "support/statement_check.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>

#include <array>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillery::test {
namespace {

using Use = std::function<void(QDialog&)>;

struct Save {
    const char* name;
    QString form;
    Use enter;
    QString button;
    /// Spoils stored figures, so that working them out again changes every pupil.
    QString spoil;
    /// Nothing has been typed for it, so a failure may reload or close the form.
    bool hasNoEntries = false;
};

Use clicking(const QStringList& buttons)
{
    return [buttons](QDialog& form) {
        for (const QString& button : buttons)
            click(form, button);
    };
}

Use typing(const QString& keys)
{
    return [keys](QDialog&) { type(keys); };
}

void openAnswerSheets(QDialog& form)
{
    choose(form, "aUnit", "หน่วยที่ 01");
    clicking({"OCol1", "AnswerSheet"})(form);
}

void scoreAnswerSheets(QDialog& form)
{
    openAnswerSheets(form);
    clicking({"AnsCmd1", "CmdSUM"})(form);
}

void sumFinal(QDialog& form)
{
    choose(form, "aUnit", "ปลายภาค");
    click(form, "OCol1");
    type("1\n2\n");
    click(form, "CmdSUM");
}

void rateQuality(QDialog& form)
{
    type("0\t1");
    clicking({"Q1", "Q2"})(form);
    find<QTabWidget>(form, "MarkFrame").setCurrentIndex(1);
    click(form, "QX");
}

void markEveryoneAbsent(QDialog& form)
{
    click(form, "BtnReadStudent");
    choose(form, "aPeriod", "2");
    choose(form, "Time_Type", "มาสาย");
    typeInto(form, "AbsentHours", "2");
    for (qsizetype row = gridColumn(form, 1).size() - 1; row >= 0; row -= row > 40 ? 10 : 1)
        clickCell(form, static_cast<int>(row), 0);
}

void chooseAnAbsence(QDialog& form)
{
    click(form, "BtnReadStudent");
    clickCell(form, 0, 2);
    clickCell(form, 0, 2, "GridY");
}

void correctAnAbsence(QDialog& form)
{
    chooseAnAbsence(form);
    typeInto(form, "AbsentHours", "7");
}

void editBothSubjectRows(QDialog& form)
{
    typeInto(form, "WeekHours", "7");
    find<QTabWidget>(form, "Pages").setCurrentWidget(&find(form, "Page5"));
    typeInto(form, "UM01_3", "7");
}

void editSchool(QDialog& form)
{
    typeInto(form, "sch_amphur", "แม่ริม");
    typeInto(form, "sch_dtel4", "04");
}

const QString kOneAbsentee = "UPDATE TimeCourse SET ID = '00101', [Counter] = 1101";

/// The saves of the whole class.
const std::vector<Save> kClassSaves{
    {"UnitMarks", "ledra3_markunit", scoreAnswerSheets, "CmdSave"},
    {"ItemAnalysis", "ledra3_markunit", openAnswerSheets, "AnsCmd2"},
    {"FinalMarks", "ledra3_markmidtermfinal", sumFinal, "CmdSave", "UPDATE TRANSCRIPTS SET FinalMark = NULL"},
    {"Totals", "ledra3_marktotal", clicking({"CmdSUM"}), "CmdSave", "UPDATE TRANSCRIPTS SET TotalMark = NULL"},
    {"Quality", "ledra3_markquality", rateQuality, "Command3", "UPDATE TRANSCRIPTS SET QM1 = NULL, QGrade = NULL"},
    {"Literacy", "ledra3_markliterature", clicking({"CmdSUM"}), "CmdSave", "UPDATE TRANSCRIPTS SET LGrade = NULL"},
    {"Hours", "ledra3_absentsum", clicking({"Command8"}), "CmdSave", "UPDATE TRANSCRIPTS SET LectureHours = NULL"},
    {"Absences", "ledra3_absent", markEveryoneAbsent, "Command6"},
    {"AbsenceFile", "ledra3_absent", clicking({"BtnReadStudent"}), "Command3", {}, true},
};

/// When a statement of these fails they go on pupil by pupil, so only a kill must leave all or none.
const std::vector<Save> kScreeningImports{
    {"SdqFile", "admin_sdq2544", clicking({}), "Command1"},
    {"EqFile", "admin_eq2544", clicking({}), "AnswerSheet"},
};

const std::vector<Save> kSmallSaves{
    {"AbsenceCorrected", "ledra3_absent", correctAnAbsence, "CmdQUpDate", kOneAbsentee},
    {"AbsenceDeleted", "ledra3_absent", chooseAnAbsence, "CmdCut", kOneAbsentee, true},
    {"Register", "ledra2_curriculumn", editBothSubjectRows, "cmdeditsave"},
    {"School", "ledra_schoolinfo", editSchool, "Gbutton1"},
    {"TTest", "ledraii_tcalculation", clicking({}), "Command1", {}, true},
    {"Sdq", "admin_sdq2544", typing("3121"), "Gbutton1"},
    {"Eq", "admin_eq2544", typing("4121"), "Gbutton1"},
};

/// Says yes to every question, however many come.
class AgreeingDialogs : public Dialogs {
public:
    explicit AgreeingDialogs(ScriptedDialogs& scripted) : m_scripted(scripted) { setCurrent(this); }
    ~AgreeingDialogs() override { setCurrent(&m_scripted); }

    Answer message(QWidget* parent, const Message& message) override
    {
        m_scripted.message(parent, message);
        return message.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    int modal(QDialog& form) override { return m_scripted.modal(form); }

private:
    ScriptedDialogs& m_scripted;
};

class SaveTest : public TaskTest, public testing::WithParamInterface<Save> {
protected:
    using TaskTest::TaskTest;

    void SetUp() override
    {
        if (!GetParam().spoil.isEmpty())
            change(GetParam().spoil);
        keepRecord();
        before = contents();

        afterEntering([this](QDialog& form) {
            const StatementWatch count([this](const QString&) { ++statementCount; });
            usualBoxes = save(form);
        });
        after = contents();
        ASSERT_NE(after, before);
        restoreRecord();
    }

    void afterEntering(const Use& use)
    {
        dialogs.inForm(GetParam().form, [&](QDialog& form) {
            GetParam().enter(form);
            use(form);
        });
        runTask(GetParam().form);
    }

    std::vector<Message> save(QDialog& form)
    {
        dialogs.takeMessages();
        click(form, GetParam().button);
        return dialogs.takeMessages();
    }

    /// The teacher is told something new, and not what ends a good save. The form stays, for it holds the entries.
    void expectFailureShown(QDialog& form, const std::vector<Message>& boxes) const
    {
        ASSERT_FALSE(boxes.empty());
        EXPECT_THAT(usualBoxes, testing::Not(testing::Contains(boxes.back())));
        EXPECT_TRUE(form.isVisible() || GetParam().hasNoEntries);
    }

    void expectAnotherTrySavesAll(QDialog& form)
    {
        EXPECT_EQ(contents(), before);
        if (GetParam().hasNoEntries)
            return;
        EXPECT_EQ(save(form), usualBoxes);
        EXPECT_EQ(contents(), after);
    }

    AgreeingDialogs agreeing{dialogs};
    QMap<QString, QString> before;
    QMap<QString, QString> after;
    std::vector<Message> usualBoxes;
    int statementCount = 0;
};

constexpr int kPageSize = 4096;

/// Until the result goes, a write past `size` in any file fails and calls `onRefusal`.
[[nodiscard]] auto limitFileSize(qint64 size, void (*onRefusal)(int) = SIG_IGN)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto usualHandler = std::signal(SIGXFSZ, onRefusal);
    const rlimit limit{static_cast<rlim_t>(size), usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return qScopeGuard([usual, usualHandler] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    });
}

/// Until the result goes, nobody can write to `path`: root too gives up its right to override permissions.
[[nodiscard]] auto writeProtect(const QString& path)
{
    __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> usual{};
    syscall(SYS_capget, &self, usual.data());
    auto lesser = usual;
    lesser[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    EXPECT_EQ(syscall(SYS_capset, &self, lesser.data()), 0);

    const auto permissions = QFile::permissions(path);
    QFile::setPermissions(path, permissions & (QFile::ReadOwner | QFile::ExeOwner));
    return qScopeGuard([=]() mutable {
        QFile::setPermissions(path, permissions);
        syscall(SYS_capset, &self, usual.data());
    });
}

using SaveFaults = SaveTest;

TEST_P(SaveFaults, AFullDisk)
{
    // The room grows until the save fits, so it breaks off in the journal first and then in the record itself.
    qint64 room = 0;
    bool saved = false;
    const auto tryOnce = [&](QDialog& form) {
        SCOPED_TRACE(room);
        ASSERT_LT(room, 2 * QFileInfo(recordPath()).size());
        const auto boxes = [&] {
            const auto full = limitFileSize(room);
            return save(form);
        }();
        const auto found = contents();
        saved = room > 0 && found != before;
        EXPECT_EQ(found, saved ? after : before);
        if (saved)
            EXPECT_EQ(boxes, usualBoxes);
        else
            expectFailureShown(form, boxes);
        room = 2 * room + 2 * kPageSize;
    };
    while (!saved && !HasFailure()) {
        afterEntering([&](QDialog& form) {
            do
                tryOnce(form);
            while (!saved && !HasFailure() && !GetParam().hasNoEntries);
        });
    }
}

TEST_P(SaveFaults, AReadOnlyRecordOrFolder)
{
    {
        const auto readOnly = writeProtect(recordPath());
        afterEntering([&](QDialog& form) { expectFailureShown(form, save(form)); });
    }
    EXPECT_TRUE(isByteForByteAsKept());

    afterEntering([&](QDialog& form) {
        {
            const auto readOnly = writeProtect(recordFolder());
            const auto boxes = save(form);
            expectFailureShown(form, boxes);
            EXPECT_LE(boxes.size(), 3U) << "A box for each pupil.";
        }
        expectAnotherTrySavesAll(form);
    });
}

TEST_P(SaveFaults, AnOdbcFileThatRefusesEveryChangeButNoCommit)
{
    session.connector = [this](const QString& path, const QString&) { return openThroughOdbc(path, programFolder()); };
    afterEntering([&](QDialog& form) {
        {
            const auto readOnly = writeProtect(recordFolder());
            expectFailureShown(form, save(form));
        }
        expectAnotherTrySavesAll(form);
    });
}

TEST_P(SaveFaults, ALockOfAnotherProgram)
{
    // A writer keeps the save from beginning, a reader keeps it from committing, and the last keeps out reads too.
    for (const QString lock : {"BEGIN IMMEDIATE", "BEGIN", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        restoreRecord();
        afterEntering([&](QDialog& form) {
            ASSERT_TRUE(session.connection().execute("PRAGMA busy_timeout = 0"));
            {
                const auto other = Connection::openFile(recordPath(), {});
                ASSERT_TRUE((*other)->execute(lock) && (*other)->query("SELECT ID FROM STUDENTS"));
                int tries = 0;
                const StatementWatch count([&tries](const QString&) { ++tries; });
                expectFailureShown(form, save(form));
                if (lock != "BEGIN") {
                    EXPECT_LT(tries, pupilIds.size()) << "A wait of seconds for each pupil.";
                }
            }
            expectAnotherTrySavesAll(form);
        });
    }
}

TEST_P(SaveFaults, ARecordRemovedOrReplacedUnderTheForm)
{
    afterEntering([&](QDialog& form) {
        restoreRecord();
        expectFailureShown(form, save(form));
    });
    EXPECT_TRUE(isByteForByteAsKept());

    afterEntering([&](QDialog& form) {
        ASSERT_TRUE(QFile::remove(recordPath()));
        expectFailureShown(form, save(form));
    });
    runTask(GetParam().form);
    EXPECT_EQ(dialogs.takeMessages().size(), 1U);
    EXPECT_FALSE(QFile::exists(recordPath()));
}

void die(int /*signal*/ = 0)
{
    std::raise(SIGKILL);
}

class KilledSave : public SaveTest {
protected:
    KilledSave() : SaveTest(600) {}

    /// Runs `work` in a copy of this process, and says whether that was killed before the end.
    static bool isKilledIn(const std::function<void()>& work)
    {
        // The copy has no other threads, so painting must not count on any.
        QThreadPool::globalInstance()->waitForDone();
        // A thread that is still ending may hold a lock, which nobody in the copy would ever release.
        const QDeadlineTimer patience(2000);
        while (QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1
               && !patience.hasExpired())
            QThread::msleep(1);
        const pid_t copy = fork();
        if (copy == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL);
        return WIFSIGNALED(status);
    }

    bool isKilledAtStatement(QDialog& form, int number)
    {
        return isKilledIn([&] {
            const StatementWatch count([&number](const QString&) {
                if (--number == 0)
                    die();
            });
            save(form);
        });
    }

    bool isKilledWritingPast(QDialog& form, qint64 offset)
    {
        return isKilledIn([&] {
            const auto limit = limitFileSize(offset, die);
            save(form);
        });
    }
};

// The moments are drawn by lot but counted in statements and bytes, not in time, so each run meets the same ones.
TEST_P(KilledSave, LeavesAllOfItOrNone)
{
    QRandomGenerator lot(2567);
    int undone = 0;
    int torn = 0;
    for (int kills = 0; kills < 4 || torn == 0;) {
        ASSERT_LT(kills, 40) << "No kill fell between two writes to the record.";
        restoreRecord();
        afterEntering([&](QDialog& form) {
            keepRecord();
            // A kill that left nothing behind leaves this form fit for the next.
            for (bool saved = false; !saved && (kills < 4 || torn == 0) && kills < 40; ++kills) {
                if (kills < 2)
                    EXPECT_TRUE(isKilledAtStatement(form, lot.bounded(statementCount / 2, statementCount)));
                else
                    isKilledWritingPast(form, lot.bounded(QFileInfo(recordPath()).size()));
                const bool wasWritten = !isByteForByteAsKept();
                const auto found = contents();
                saved = found != before;
                EXPECT_EQ(found, saved ? after : before);
                undone += !saved;
                torn += !saved && wasWritten;
            }
        });
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GE(undone, 2);

    // What has been reported is in the file, though the program lives not a moment longer.
    restoreRecord();
    afterEntering([&](QDialog& form) {
        EXPECT_TRUE(isKilledIn([&] {
            if (save(form) == usualBoxes)
                die();
        }));
    });
    EXPECT_EQ(contents(), after);
    EXPECT_EQ(storedValue("PRAGMA integrity_check"), "ok");
}

std::string nameOf(const testing::TestParamInfo<Save>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Class, SaveFaults, testing::ValuesIn(kClassSaves), nameOf);
INSTANTIATE_TEST_SUITE_P(Small, SaveFaults, testing::ValuesIn(kSmallSaves), nameOf);
INSTANTIATE_TEST_SUITE_P(Class, KilledSave, testing::ValuesIn(kClassSaves), nameOf);
INSTANTIATE_TEST_SUITE_P(Screening, KilledSave, testing::ValuesIn(kScreeningImports), nameOf);

} // namespace
} // namespace quillery::test
