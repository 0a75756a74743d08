#pragma once

#include <QByteArray>

namespace quillery::sample {

enum class Sitter { Boy, Girl, Teacher, Nobody };

/// A drawn passport photo as a JPEG. `variation` picks its colours; `Nobody` is a grey outline.
QByteArray portrait(Sitter sitter, int variation = 0);

/// The school's badge as a JPEG: a flower in a ring.
QByteArray schoolBadge();

} // namespace quillery::sample
