/*
 * Finds a teacher's photo by trying file names in a fixed order and loads the first that exists.
 */
#include "foundation/photos.h"

#include "foundation/session.h"
#include "platform/files.h"

namespace quillery {

QImage teacherPhoto(const Session& session)
{
    const QString code = session.key().teacher;
    const QString name = "TC" + code + ".jpg";
    std::optional<QString> path;
    // Without a teacher code the search goes straight to the default photo.
    if (!code.isEmpty()) {
        path = findFile(session.QL_Path, {name});
        if (!path)
            path = findFile(session.QL_Path, {'T' + code, name});
    }
    if (!path)
        path = findFile(session.ProgPath, {"TC000.JPG"});
    return path ? QImage(*path) : QImage();
}

} // namespace quillery
