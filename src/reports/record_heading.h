#pragma once

#include "foundation/session.h"
#include "platform/report/report.h"

namespace quillery::reports {

/// What the report form reads once, when it opens, and every page may show.
struct RecordSources {
    Row aSubjects;
    Row aSubjects2;
    Table schlinfo;  ///< Empty when the record lacks the school,
    Table aTeachers; ///< or the teacher.
    Table grades;

    /// All null when the record lacks the teacher.
    Row teacher() const;
    /// The teacher's name and learning area, as heading lines end.
    QString teacherAndArea() const;
};

/// A report with the cursors and the heading lines that all pages share. Without a room it is about all rooms.
Report headedReport(const Session& session, const RecordSources& sources, std::optional<int> room);

} // namespace quillery::reports
