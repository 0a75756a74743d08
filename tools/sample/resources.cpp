/*
 * Copies the resource tree file by file, keeping each relative path and stopping at the first
 * failure.
 */
#include "sample/resources.h"

#include <QDir>
#include <QDirIterator>

namespace quillery::sample {

Status installResources(const QString& folder)
{
    const QDir source(QUILLERY_RESOURCES);
    if (!source.exists())
        return Error{"Cannot find " + source.path()};
    for (QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString from = files.next();
        const QFileInfo to(QDir(folder), source.relativeFilePath(from));
        // QFile::copy() does not overwrite, so a file already there ends the run; files copied
        // before it stay.
        if (!QDir().mkpath(to.path()) || !QFile::copy(from, to.filePath()))
            return Error{"Cannot write " + to.filePath()};
    }
    return done;
}

} // namespace quillery::sample
