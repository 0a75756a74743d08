/*
 * Compacts an Access record in place, either the one that the start file names or one given by its
 * path. The first way resolves that path into the session, asks for the school's code and puts a
 * dated copy beside the record before it hands over to the second. The second writes a compacted
 * file next to the record and swaps it in only once it is complete. A refusal ends the work early,
 * while a failed copy, compaction or swap throws a `Fault`.
 */
#include "session/repair.h"

#include "foundation/record_file.h"
#include "platform/clock.h"
#include "platform/compaction.h"
#include "platform/dialogs.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "platform/status_popup.h"
#include "session/messages.h"
#include "session/start_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace quillery::session {

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

/// Makes the start file's record the session's, and returns its stem; empty, after a message, when there is none.
std::optional<QString> findLastRecord(Session& session, QWidget* parent)
{
    // The number in the message tells which check failed: 3 when the start file cannot be read, 2
    // when it is empty, 1 when no file is at the path it gives.
    const auto notFound = [&](int check) {
        showMessage(parent, messages::nothingToRepair.with(session.QL_File, check));
        return std::nullopt;
    };
    const auto text = readText(startFilePath(session));
    if (!text)
        return notFound(3);
    if (text->isEmpty())
        return notFound(2);

    const StartFile last = parseStartFile(*text);
    session.QL_Code = last.key.code;
    session.QL_TeacCode = last.key.teacher;
    session.QL_Path = last.folder;
    // The session takes the path before the file is checked, so that the message of check 1 can
    // name it. An empty folder line stands for the root folder.
    session.QL_File = recordPathIn(session, last.folder.isEmpty() ? QDir::rootPath() : last.folder, last.key);
    if (!QFileInfo(session.QL_File).isFile())
        return notFound(1);
    return recordStem(last.key);
}

bool confirmBySchoolCode(const Session& session, QWidget* parent)
{
    // The brackets belong to the answer: for the school code 1234 only `[1234]` is accepted, not
    // `1234`.
    const QString code = '[' + session.School_Code + ']';
    const InputRequest request{
        .prompt = "กรอกรหัสผ่านงานย่อยสำหรับโรงเรียน " + code, .title = "Password Require ?", .timeoutMs = 30000};
    if (askText(parent, request) == code)
        return true;
    showMessage(parent, messages::repairNotConfirmed);
    return false;
}

bool isWantedAndFits(const Session& session, QWidget* parent, const QString& path)
{
    // Both figures are cut to whole megabytes: a record of 300.7 MB counts as 300 and asks for 600
    // free.
    const qint64 size = QFileInfo(path).size() / kMegabyte;
    const qint64 freeSpace = QStorageInfo(session.ProgPath).bytesAvailable() / kMegabyte;
    return confirm(parent, messages::repairQuestion.with(path, size, freeSpace)) && freeSpace >= 2 * size;
}

/// The path of a working file beside the record: its name with `ending` for the last four characters.
QString besideRecord(const QString& path, const QString& ending)
{
    return pathIn(folderOf(path), {QFileInfo(path).fileName().chopped(4) + ending});
}

} // namespace

void repairLastRecord(Session& session, QWidget* parent)
{
    forgetRecord(session);
    const auto stem = findLastRecord(session, parent);
    if (!stem)
        return;
    const QString datedCopy =
        pathIn(folderOf(session.QL_File), {*stem + '[' + now().toString("ddMMyyyy_HHmmss") + "].ACCDB"});
    if (!confirmBySchoolCode(session, parent))
        return;
    if (const Status copied = copyFile(session.QL_File, datedCopy); !copied)
        throw Fault(copied.error());

    xDisplay("Repair Database " + session.QL_File);
    // The dated copy stays whatever the answer in here is, so the swap's own backup need not be
    // kept.
    RepairDataBase13(session, parent, session.QL_File, Backup::Delete);
}

bool RepairDataBase13(const Session& session, QWidget* parent, const QString& path, Backup backup)
{
    const QString record = path.trimmed();
    if (!isEmbeddedFile(record)) {
        const Message& why = QFileInfo(record).isFile() ? messages::repairNeedsAccess : messages::repairFileMissing;
        showMessage(parent, why.with(record));
        return false;
    }
    if (!isWantedAndFits(session, parent, record))
        return false;

    xDisplay("Repair DataBase " + record);
    // Only four characters go, so `Y.ACCDB` becomes `Y.A` before the ending: the working files are
    // `Y.AX.ACCDB` and `Y.A.BAK`.
    const QString compacted = besideRecord(record, "X.ACCDB");
    const QString oldFile = besideRecord(record, ".BAK");
    if (const Status written = compactInto(record, compacted); !written)
        throw Fault(written.error());
    // The compacted file is of no use once the swap has failed, and would otherwise be left beside
    // the record. The error is already held in `swapped`, so removing the file cannot lose it.
    if (const Status swapped = swapIn(compacted, record, oldFile); !swapped) {
        QFile::remove(compacted);
        throw Fault(swapped.error());
    }
    xDisplay("Repair DataBase Success...");

    // Reached only after a successful swap, so the old file goes only when the compacted one has
    // taken its place.
    if (backup == Backup::Delete)
        QFile::remove(oldFile);
    else
        showMessage(parent, messages::backupKept.with(record, oldFile));
    return true;
}

} // namespace quillery::session
