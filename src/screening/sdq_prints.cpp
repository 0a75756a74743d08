/*
 * Turns stored SDQ results into a previewed list, a tally of bands and a spreadsheet. All three
 * start with askRooms, whose query names the columns and the ticked rooms, then read the pupils
 * and pass them to a report, the tally preview or writeXls. An empty optional at one step skips
 * the steps after it, so a run without rooms ends with no output.
 */
#include "screening/sdq_prints.h"

#include "foundation/controls/room_tick_list.h"
#include "foundation/form.h"
#include "foundation/messages.h"
#include "foundation/screening_bands.h"
#include "platform/files.h"
#include "platform/spreadsheet/xls_writer.h"
#include "screening/messages.h"
#include "screening/screening_prints.h"
#include "screening/sdq_store.h"
#include "screening/trace_file.h"

#include <QDir>
#include <QFileInfo>

namespace quillery::screening {

namespace {

/// Empty when no room is ticked.
std::optional<ScreenedQuery> askRooms(Form& form, const QStringList& columns)
{
    const RoomList rooms = CheckRoomlist(form.session(), &form);
    if (rooms.isEmpty())
        return std::nullopt;
    return ScreenedQuery{"SDQ", selected("SDQ", columns), rooms, form.session().key()};
}

QList<TallyLine> tallyLines()
{
    // The names are indexed by scale, while the lines come in the order of kScalesInSummaries.
    // Each line reads a combined band, so the query has to include those columns, as
    // sdqSummaryColumns does.
    constexpr PerScale<const char*> kNames{"1. ด้านอารมณ์",
                                           "2. ด้านความประพฤติ/เกเร",
                                           "3. ด้านพฤติกรรมไม่อยู่นิ่ง/สมาธิสั้น",
                                           "4. ด้านความสัมพันธ์กับเพื่อน",
                                           "5.ด้านสัมพันธภาพทางสังคม (เป็นจุดแข็ง/ไม่มีจุดแข็ง)",
                                           "รวมพฤติกรรม 4 ด้าน"};
    QList<TallyLine> lines;
    for (const int scale : kScalesInSummaries) {
        const QString column = combinedColumns().bands[scale];
        // The column name is captured by value because the line is used after the loop variable is
        // gone.
        lines << TallyLine{kNames[scale], [column](const Row& pupil) { return SDQMEANCase(pupil.text(column)); }};
    }
    return lines;
}

} // namespace

void printSdqList(Form& form, const QString& layout)
{
    const auto query = askRooms(form, sdqTable().resultNames() << "TimeStamps");
    if (const auto pupils = query ? readScreenedOrClose(form, *query) : std::nullopt)
        runReport(&form, form.session().ProgPath, screeningReport(form.session(), layout, *pupils),
                  Destination::Preview);
}

void printSdqTally(Form& form, int time)
{
    const auto query = askRooms(form, sdqSummaryColumns());
    const auto pupils = query ? readScreenedOrClose(form, *query) : std::nullopt;
    const auto school = pupils ? readSchoolOrClose(form) : std::nullopt;
    // A school is read only once query and pupils hold values, so this single test covers all
    // three dereferences below.
    if (!school)
        return;
    const QString title = "ผลการประเมินพฤติกรรมเด็ก (SDQ) นักเรียน " + classAndYear(form.session());
    previewTally(form, {"SDQ4", title, time, QString::number(time), tallyLines()}, query->rooms, *pupils, *school);
}

void exportSdq(Form& form)
{
    auto query = askRooms(form, sdqSummaryColumns());
    if (!query)
        return;
    query->pupilColumns = {"ID", "PREFIX", "FIRSTNAME", "LASTNAME", "ROOM", "ORDINAL"};
    // Reading comes before the question about the file, so a failed read leaves an existing
    // SDQ.XLS as it was.
    const auto pupils = readScreened(form.connection(), form.session().cipher, *query);
    if (!pupils) {
        writeTrace(form.session(), "SDQX.TXT", pupils.error());
        return form.closeWith(quillery::messages::studentsFail);
    }

    const QString path = QDir::toNativeSeparators(pathIn(form.session().ProgPath, {"SDQ.XLS"}));
    if (QFileInfo::exists(path) && !form.ask(messages::confirmReplace.with(path)))
        return;
    const Status written = writeXls(path, *pupils);
    form.tell(written ? messages::exported.with(path) : messages::exportFail.with(path, written.error().text));
}

} // namespace quillery::screening
