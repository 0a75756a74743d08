/*
 * Prints the stored scores of the chosen rooms, as a list of pupils or as a tally of bands. Both
 * prints read through readScores(), which renames the columns of one year and measurement to fixed
 * field names. The list hands these rows to a report, while the tally pairs each line with a
 * function that finds a pupil's band from the same fields.
 */
#include "screening/eq_prints.h"

#include "foundation/controls/room_tick_list.h"
#include "foundation/form.h"
#include "foundation/screening_bands.h"
#include "screening/eq_store.h"
#include "screening/screening_prints.h"

namespace quillery::screening {

namespace {

// In printing order, with a dimension ahead of its sub-scales. kEqCells has them the other way
// round, so the two cannot be matched by index.
constexpr struct {
    const char* name;
    EqCell cell;
} kTallyRows[] = {
    {"1. องค์ประกอบดี", {1, 0}},       {"1.1 ควบคุมอารมณ์", {1, 1}},    {"1.2 เห็นใจผู้อื่น", {1, 2}},
    {"1.3 รับผิดชอบ", {1, 3}},         {"2.  องค์ประกอบเก่ง", {2, 0}},  {"2.1 มีแรงจูงใจ", {2, 1}},
    {"2.2 ตัดสินใจและแก้ปัญหา", {2, 2}}, {"2.3 สัมพันธภาพกับผู้อื่น", {2, 3}}, {"3.  องค์ประกอบสุข", {3, 0}},
    {"3.1 ภูมิใจในตนเอง", {3, 1}},     {"3.2 พึงพอใจในชีวิต", {3, 2}},   {"3.3 สุขสงบทางใจ", {3, 3}},
    {"คะแนน EQ รวม", {0, 0}},
};

/// What layouts call a score, whatever its year and measurement.
QString fieldOf(EqCell cell)
{
    // Gives "EQ21" for a sub-scale, "EQ2" for a dimension and "EQ123" for the whole, whose code is
    // empty.
    return "EQ" + (cell.side == 0 ? "123" : cell.code());
}

int timeOf(EqColumn measurement)
{
    return measurement == Before ? 1 : 2;
}

QString titleOf(const Session& session, EqColumn measurement)
{
    return "ผลการประเมินความฉลาดทางอารมณ์ นักเรียน" + classAndYear(session) + "  ครั้งที่ "
           + QString::number(timeOf(measurement));
}

/// Empty when there is no room to read, too.
std::optional<Table> readScores(Form& form, const RoomList& rooms, EqColumn measurement)
{
    if (rooms.isEmpty())
        return std::nullopt;
    Selection scores;
    // For year slot 2 and Before, the column "EQ2_21A" is read as "EQ21".
    for (const EqCell cell : kEqCells)
        scores << Selected{"EQ", eqColumnName(yearSlot(form.session()), cell, measurement), fieldOf(cell)};
    return readScreenedOrClose(form, {"EQ", scores, rooms});
}

} // namespace

void printEqList(Form& form, EqColumn measurement)
{
    const auto pupils = readScores(form, CheckRoomlist(form.session(), &form), measurement);
    if (!pupils)
        return;
    Report report = screeningReport(form.session(), "EQ1", *pupils);
    report.variables["Header1"] = titleOf(form.session(), measurement);
    runReport(&form, form.session().ProgPath, report, Destination::Preview);
}

void printEqTally(Form& form, EqColumn measurement)
{
    // Read first, so that a failure ends the print before anyone is asked for rooms.
    const auto school = readSchoolOrClose(form);
    if (!school)
        return;
    const RoomList rooms = CheckRoomlist(form.session(), &form);
    const auto pupils = readScores(form, rooms, measurement);
    if (!pupils)
        return;

    // `measurement` must be Before or After: it is also the index into the two names.
    TallyPrint print{"EQ2", titleOf(form.session(), measurement), timeOf(measurement), kMeasurementNames[measurement]};
    for (const auto& row : kTallyRows) {
        // Cell and field name are captured by value, because the function is called after this
        // turn of the loop has ended.
        const auto bandOf = [cell = row.cell, field = fieldOf(row.cell)](const Row& pupil) {
            return EQMEANCase(cell.side, cell.item, pupil.number(field));
        };
        print.lines << TallyLine{row.name, bandOf};
    }
    previewTally(form, print, rooms, *pupils, *school);
}

} // namespace quillery::screening
