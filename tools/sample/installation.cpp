/*
 * Builds a program folder from nothing and hands back the path of its main record.
 * makeInstallation checks its arguments before it touches the disk, writes the folder's own files
 * and the mark copy database, and leaves the subject records to makeRecords, which starts a
 * session on that folder and so comes last. Failures travel up as Status or Result values, and
 * files written before a failure are not removed here.
 */
#include "sample/installation.h"

#include "platform/files.h"
#include "sample/pictures.h"
#include "sample/record.h"
#include "sample/resources.h"
#include "sample/schema.h"
#include "sample/text_files.h"
#include "sample/tones.h"

#include <QDir>

#include <algorithm>

namespace quillery::sample {

namespace {

constexpr int kUsualRoomSize = 40;
/// The forms have buttons for no more.
constexpr int kMostRooms = 40;

Status showPanels(const QString& folder)
{
    const QString path = pathIn(folder, {"installation.ini"});
    auto settings = readFile(path);
    if (!settings)
        return settings.error();
    // A file without this exact text, blanks included, is written back as it was.
    return replaceFile(path, settings->replace("show_panels = false", "show_panels = true"));
}

Status writeFiles(std::initializer_list<std::pair<QString, QByteArray>> files)
{
    for (const auto& [path, bytes] : files) {
        if (const auto written = replaceFile(path, bytes); !written)
            return written;
    }
    return done;
}

Status writeTextFiles(const QDir& folder, const QList<TextFile>& files)
{
    for (const TextFile& file : files) {
        if (const auto written = writeLines(folder.filePath(file.name), file.lines); !written)
            return written;
    }
    return done;
}

/// Beside the main record: last year's, and an activity subject's.
Result<QString> makeRecords(const QDir& program, const QDir& records, const RecordOptions& main)
{
    // One session serves the three records, so they share its cipher.
    const auto session = Session::start(program.path());
    if (!session)
        return session.error();

    RecordOptions lastYear = main;
    --lastYear.schoolYear;
    RecordOptions activity = main;
    activity.activity = true;
    for (const RecordOptions& other : {lastYear, activity}) {
        if (const auto made = makeRecord(records.path(), (*session)->cipher, other); !made)
            return made;
    }
    // The path of this record is the result; those of the other two are dropped.
    return makeRecord(records.path(), (*session)->cipher, main);
}

} // namespace

Status writeProgramMedia(const QString& folder)
{
    const QDir program(folder);
    return writeFiles({
        {program.filePath("TC000.JPG"), portrait(Sitter::Nobody)},
        {program.filePath("id00000.jpg"), portrait(Sitter::Nobody)},
        {program.filePath("oops.jpg"), portrait(Sitter::Nobody)},
        {program.filePath("type.wav"), struckNotes({1320, 2090}, 45)},
        {program.filePath("chord.wav"), struckNotes({523.25, 659.26, 783.99}, 900)},
    });
}

Result<QString> makeInstallation(const QString& folder, int pupils)
{
    const QDir program(folder);
    const QDir records(program.filePath("records"));
    if (pupils < 1 || pupils > kMostPupils)
        return Error{QString("The number of pupils must be from 1 to %1.").arg(kMostPupils)};
    if (program.exists() && !program.isEmpty())
        return Error{folder + " is not empty."};
    // Makes the program folder as well, as the parent of the records folder.
    if (!QDir().mkpath(records.path()))
        return Error{"Cannot make " + records.path()};

    // The division rounds up: 120 pupils would need 3 a room, so 40 stands, while 2000 need (2000
    // + 39) / 40 = 50.
    const RecordOptions options{.pupils = pupils,
                                .roomSize = std::max(kUsualRoomSize, (pupils + kMostRooms - 1) / kMostRooms),
                                .filled = true,
                                .photos = true};
    // The list is complete before the loop begins, so each step has run, from left to right, by
    // the time the first failure is returned. showPanels needs that order: the folder started out
    // empty, so its settings file has to come from installResources.
    for (const Status& step :
         {installResources(folder), showPanels(folder), writeProgramMedia(folder),
          writeFiles({{program.filePath("SCHLLOGO.JPG"), schoolBadge()},
                      {records.filePath("TC" + options.key().teacher + ".jpg"), portrait(Sitter::Teacher)}}),
          writeTextFiles(program, programTextFiles(options)), writeTextFiles(records, recordTextFiles(options)),
          Writer::create(program.filePath("quillerys.accdb"), createMarkCopyTable)}) {
        if (!step)
            return step.error();
    }
    return makeRecords(program, records, options);
}

} // namespace quillery::sample
