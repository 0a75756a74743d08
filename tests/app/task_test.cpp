/*
 * Sets up a record with a whole term in it and lets tests run forms on it, measure what changed
 * and go back. The constructor writes the files to import before it runs the two screening forms,
 * and keeps a copy of the record last, so a restore brings back their tables too. Changes show
 * either as bytes that differ from that copy or as a different digest of a table.
 */
#include "app/task_test.h"

#include "app/forms.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "sample/text_files.h"
#include "session/task.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace quillery::test {

namespace {

RecordOptions wholeTermOf(int pupils)
{
    // Two rooms of equal size up to 80 pupils: 6 pupils give rooms of 3, while 200 give the limit
    // of 40.
    return {.pupils = pupils, .roomSize = std::min(pupils / 2, 40), .filled = true};
}

} // namespace

TaskTest::TaskTest(int pupils) : RecordTest(wholeTermOf(pupils))
{
    setClock(QDateTime({2024, 9, 2}, {9, 0}));
    session.connections.disconnect(0);
    for (int number = 101; number < 101 + pupils; ++number)
        pupilIds << "00" + QString::number(number);
    writeFilesToImport(wholeTermOf(pupils));

    runTask("admin_sdq2544");
    dialogs.inForm("admin_eq2544");
    runTask("admin_eq2544");
    keepRecord();
}

void TaskTest::runTask(const QString& form)
{
    guarded([&] { session::runInTaskFrame({form}, app::openForm, session, nullptr); });
}

void TaskTest::keepRecord()
{
    m_kept = *readFile(recordPath());
}

void TaskTest::restoreRecord()
{
    // SQLite would roll a leftover journal back into the restored file and spoil it, so it goes
    // first.
    QFile::remove(recordPath() + "-journal");
    ASSERT_TRUE(replaceFile(recordPath(), m_kept));
}

bool TaskTest::isByteForByteAsKept() const
{
    return *readFile(recordPath()) == m_kept;
}

QStringList TaskTest::tables() const
{
    QStringList names;
    for (const Row& table : stored("SELECT [name] FROM sqlite_master WHERE [type] = 'table'"))
        names << table.text("name");
    names.removeOne("sqlite_sequence");
    return names;
}

QMap<QString, QString> TaskTest::contents() const
{
    QMap<QString, QString> digests;
    for (const QString& table : tables()) {
        QByteArray values;
        QDataStream stream(&values, QIODevice::WriteOnly);
        const Table rows = stored("SELECT * FROM [" + table + ']');
        const qsizetype width = rows.columns().size();
        for (const Row& row : rows) {
            for (int column = 0; column < width; ++column)
                stream << row.at(column);
        }
        digests[table] = QCryptographicHash::hash(values, QCryptographicHash::Md5).toHex().left(12);
    }
    digests.remove("TEACHERS");
    return digests;
}

void TaskTest::writeFilesToImport(const RecordOptions& options) const
{
    for (const sample::TextFile& file : sample::recordTextFiles(options))
        ASSERT_TRUE(writeLines(recordFolder() + '/' + file.name, file.lines));

    const QStringList answers{"ABCD", "AAAA", "ABCA", "DDAA", "ABAA"};
    QStringList sheets{"00000  ABCD"};
    QStringList absences;
    for (const QString& id : pupilIds) {
        // The line for 00000 is already in the list, so the first pupil gets `answers[1]`, "AAAA",
        // and the sixth gets it again.
        sheets << id + "  " + answers[sheets.size() % answers.size()];
        absences << id + ",ค21101,101,01/09/2567,09:20,2,1";
    }
    ASSERT_TRUE(writeLines(recordFolder() + "/ค21101_UM01_1.txt", sheets));
    ASSERT_TRUE(writeLines(programFolder() + "/Absent.txt", absences));
}

} // namespace quillery::test
