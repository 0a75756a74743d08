/*
 * Runs the database reads that the prints need and turns their rows into reports. A failed read
 * ends in `orClose`, which closes the form with a message, so a caller that gets `nullopt` has
 * only to return. For a tally, `previewTally` counts the pupils by band, puts the counts into the
 * report that `screeningReport` starts, adds its own headings and opens the preview.
 */
#include "screening/screening_prints.h"

#include "foundation/form.h"
#include "foundation/messages.h"
#include "foundation/names.h"
#include "task_form/messages.h"
#include "task_form/subject_store.h"

#include <array>

namespace quillery::screening {

namespace {

std::optional<Table> orClose(Form& form, Result<Table> read, const Message& failure)
{
    if (read)
        return std::move(*read);
    form.closeWith(failure);
    return std::nullopt;
}

Table tally(const QList<TallyLine>& lines, const Table& pupils)
{
    Table rows({"EQName", "N1", "N2", "N3"});
    for (const TallyLine& line : lines) {
        // Place 0 takes the pupils of no band and is left out of the row. Bands 1, 1, 0 and 3 give
        // `N1` = 2, `N2` = 0 and `N3` = 1. A band outside 0 to 3 makes `at` throw.
        std::array<int, 4> counts{};
        for (const Row& pupil : pupils)
            ++counts.at(line.bandOf(pupil));
        rows.append({line.name, counts[1], counts[2], counts[3]});
    }
    return rows;
}

} // namespace

std::optional<Table> readScreenedOrClose(Form& form, const ScreenedQuery& query)
{
    return orClose(form, readScreened(form.connection(), form.session().cipher, query),
                   quillery::messages::studentsFail);
}

std::optional<Table> readSchoolOrClose(Form& form)
{
    return orClose(form, readSchoolRow(form.connection(), form.session().School_Code), task_messages::schoolFail);
}

Report screeningReport(const Session& session, const QString& layout, Table rows)
{
    return {.layout = layout,
            .rows = std::move(rows),
            .variables = {{"Header0", "โรงเรียน" + session.School_Name + "  " + session.School_Province},
                          {"Footer0", session.ProgName}}};
}

QString classAndYear(const Session& session)
{
    return IsLevelYearth(session.vLevel, session.vYearth) + "  ปีการศึกษา " + session.EDBE;
}

// Every row of `rstudents` is counted. `rooms` only supplies a heading, so the caller has to read
// `rstudents` for the same rooms.
void previewTally(Form& form, const TallyPrint& print, const RoomList& rooms, const Table& rstudents,
                  const Table& schlinfo)
{
    Report report = screeningReport(form.session(), print.layout, tally(print.lines, rstudents));
    report.cursors = {{"rstudents", rstudents}, {"schlinfo", schlinfo}};
    report.variables["Header1"] = print.title;
    report.variables["Header2"] = "การวัดครั้งที่ " + QString::number(print.time) + " (" + print.timeName + ')';
    report.variables["Header3"] = rooms.text();
    runReport(&form, form.session().ProgPath, report, Destination::PreviewWindow);
}

} // namespace quillery::screening
