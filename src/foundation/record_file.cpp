/*
 * Opens subject record files and keeps the session in step with the one in use. `parseRecordName`
 * cuts a file name into a key, from which the path and, in `connectRecord`, the password are
 * built. `openRecord` hands the connection over to `session.connections` and returns its handle.
 * `LedraIIMarkStart` and `LedraIIMarkStop` bracket a task: the first clears the old state, opens
 * the record and stamps it, the second stamps again and disconnects.
 */
#include "foundation/record_file.h"

#include "foundation/record_store.h"
#include "foundation/text.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QFileInfo>

#include <tuple>

namespace quillery {

namespace {

QString connectionText(const Session& session, const QString& path, const QString& user, const QString& password)
{
    return "driver=" + session.sDriver + ";DBQ=" + connectionValue(path) + ";uid=" + connectionValue(user)
           + ";pwd=" + connectionValue(password);
}

int openRecord(Session& session, QWidget* parent, const QString& path, const RecordKey& key)
{
    if (!QFileInfo(path).isFile()) {
        showMessage(parent, record_messages::notFound.with(path));
        return -1;
    }
    auto connection = connectRecord(session, path, key);
    if (!connection) {
        showMessage(parent, record_messages::refused.with(path));
        return -1;
    }
    return session.connections.add(std::move(*connection));
}

/// The names are for captions and nothing reads the stamp, so the task goes on without whichever of them fails.
void beginTask(Session& session)
{
    Connection& connection = session.connection();
    // A failed query leaves the text as `forgetRecord` emptied it; a missing row puts in a name
    // made of empty fields.
    if (const auto teacher = readRecordTeacher(connection, session.QL_TeacCode))
        session.QL_TeacName = teacher->value_or(RecordTeacher()).formalName();
    if (const auto subject = readRecordSubject(connection, session.QL_Code))
        session.QL_Title = subject->value_or(RecordSubject()).title;
    std::ignore = stampTeacher(connection, session.QL_TeacCode, TaskStamp::Start, now());
}

} // namespace

// Positions count from 1: "ค21101#312567#1#101" gives code ค21101, level 3, yearth 1, school year
// 2567, term 1 and teacher 101. The separators are skipped unchecked, so names with either one
// parse, and a name too short leaves its last fields empty.
RecordKey parseRecordName(const QString& name)
{
    const auto field = [&name](int position, int length) {
        return withoutTrailingBlanks(name.mid(position - 1, length).toLower());
    };
    return {.code = field(1, 6),
            .teacher = field(17, 3),
            .level = field(8, 1),
            .yearth = field(9, 1),
            .schoolYear = field(10, 4),
            .term = field(15, 1)};
}

// Reading the stem back goes by position, so a field shorter than its place shifts those after it.
QString recordStem(const RecordKey& key, QChar separator)
{
    return QStringList{key.code, key.level + key.yearth + key.schoolYear, key.term, key.teacher}.join(separator);
}

QString recordPathIn(const Session& session, const QString& folder, const RecordKey& key, QChar separator)
{
    const QString path = pathIn(folder, {recordStem(key, separator) + ".ACCDB"});
    // Of two files that differ only in the case of their names, the picked one is the record.
    const bool isPicked =
        path.compare(session.QL_FullName, Qt::CaseInsensitive) == 0 && folderOf(path) == folderOf(session.QL_FullName);
    return isPicked ? session.QL_FullName : path;
}

Result<std::unique_ptr<Connection>> connectAccessFile(const Session& session, const QString& path, const QString& user,
                                                      const QString& password)
{
    return session.connector(path, connectionText(session, path, user, password));
}

Result<std::unique_ptr<Connection>> connectRecord(const Session& session, const QString& path, const RecordKey& key)
{
    // The code goes in without its first character, and the other fields whole, so the key must be
    // that of the file itself.
    const QString letters = key.code.mid(1, 5) + key.level + key.yearth + key.schoolYear + key.term + key.teacher;
    const QString password = MyDecrypt(letters, session.cipher.passwordWidth());
    return connectAccessFile(session, path, "admins", password);
}

// Unlike `connectRecord`, this logs in as the session's user and needs no key.
Result<std::unique_ptr<Connection>> connectOldRecord(const Session& session, const QString& path)
{
    const QString password = session.settings.value("old_files", "password");
    return session.connector(path, connectionText(session, path, session.LoginID, password) + ';');
}

void adoptRecordKey(Session& session, const RecordKey& key)
{
    session.vLevel = key.level;
    session.vYearth = key.yearth;
    session.EDBE = key.schoolYear;
    session.vTerm = key.term;
    session.QL_Code = key.code;
    session.QL_TeacCode = key.teacher;
}

// Leaves `QL_FullName` alone, which `LedraIIMarkStart` still reads afterwards, and closes no
// connection.
void forgetRecord(Session& session)
{
    for (QString* text : {&session.QL_Path, &session.QL_File, &session.QL_TeacCode, &session.QL_Code,
                          &session.QL_TeacName, &session.QL_Title, &session.QL_Footer})
        text->clear();
    session.QL_Handle = 0;
    session.QL_PassTask = false;
}

int QuilleryOpenFull(Session& session, QWidget* parent, const QString& path)
{
    const RecordKey key = parseRecordName(QFileInfo(path).fileName());
    const int handle = openRecord(session, parent, path, key);
    // The session changes only once the file is open, so a failure keeps the earlier record.
    // `QL_Handle` is not set: the caller has to use the returned handle.
    if (handle > 0) {
        adoptRecordKey(session, key);
        session.DataPath = session.QL_Path = folderOf(path);
        session.QL_File = path;
    }
    return handle;
}

// An empty path from `recordPathIn` is no file, so it ends in the not-found box and -1.
int QuilleryOpenDataBase(Session& session, QWidget* parent, const RecordKey& key, const QString& folder)
{
    return openRecord(session, parent, recordPathIn(session, folder, key), key);
}

int LedraIIMarkStart(Session& session, QWidget* parent)
{
    // Checked before anything is cleared, so a mismatch leaves the session as it was. It is a
    // prefix test and minds case.
    if (!session.QL_FullName.startsWith(session.mainScreenFile)) {
        showMessage(parent, record_messages::otherFile.with(session.QL_FullName, session.mainScreenFile));
        return -1;
    }
    forgetRecord(session);
    session.QL_Path = folderOf(session.QL_FullName);
    const QFileInfo file(session.QL_FullName);
    if (file.fileName().isEmpty())
        return 0;

    const RecordKey key = parseRecordName(file.fileName());
    session.QL_Code = key.code;
    session.QL_TeacCode = key.teacher;
    session.QL_File = session.QL_FullName;
    if (!file.isFile()) {
        showMessage(parent, record_messages::notInstalled.with(session.QL_File));
        return 0;
    }
    const int handle = QuilleryOpenDataBase(session, parent, key, session.QL_Path);
    if (handle <= 0) {
        showMessage(parent, record_messages::connectFail.with(session.QL_File));
        return 0;
    }

    // The handles come first because `beginTask` works on `session.connection()`; the leave to run
    // tasks comes last.
    session.QL_Handle = session.nConnHandle = handle;
    beginTask(session);
    session.QL_PassTask = true;
    return handle;
}

void LedraIIMarkStop(Session& session)
{
    // The stamp needs the open connection, so it precedes the disconnect. Its failure is ignored
    // so that the task can still be closed.
    if (Connection& connection = session.connections[session.QL_Handle]; connection.isOpen())
        std::ignore = stampTeacher(connection, session.QL_TeacCode, TaskStamp::Stop, now());
    session.connections.disconnect(session.QL_Handle);
    session.QL_Handle = 0;
}

} // namespace quillery
