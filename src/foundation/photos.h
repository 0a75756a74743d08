#pragma once

#include <QImage>

namespace quillery {

struct Session;

/// The teacher's photo from the record's folder or the teacher's own folder in it, else the program's default one.
/// Null when there is none at all.
QImage teacherPhoto(const Session& session);

} // namespace quillery
