#pragma once

#include "platform/report/report.h"
#include "screening/screening_store.h"

#include <functional>

namespace quillery {
class Form;
}

// What the prints of both screenings share. A read that fails has told the teacher and closed the form.
namespace quillery::screening {

std::optional<Table> readScreenedOrClose(Form& form, const ScreenedQuery& query);
std::optional<Table> readSchoolOrClose(Form& form);

/// A report with the school in `Header0` and the program in `Footer0`.
Report screeningReport(const Session& session, const QString& layout, Table rows);

/// The class name and the school year, as headings end.
QString classAndYear(const Session& session);

struct TallyLine {
    QString name;
    /// Which of the three bands a pupil counts in; 0 for none.
    std::function<int(const Row& pupil)> bandOf;
};

struct TallyPrint {
    QString layout;
    QString title;
    int time;
    QString timeName;
    QList<TallyLine> lines;
};

/// Counts the pupils of `rooms` and previews the counts as the rows `EQName`, `N1`, `N2`, `N3`.
void previewTally(Form& form, const TallyPrint& print, const RoomList& rooms, const Table& rstudents,
                  const Table& schlinfo);

} // namespace quillery::screening
