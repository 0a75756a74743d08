/*
 * Exchanges the marks of a grid's pages with a worksheet, in both directions. A table of sheet
 * kinds supplies the template, title, headings and the reader for each value column. Writing lists
 * the pupils in the order of the first page; reading finds each pupil by ID, so the sheet's rows
 * may stand in any order. The pages' values lie side by side as one run of columns, and all pages
 * must hold the same pupils in the same rows.
 */
#include "exchange/mark_sheet.h"

#include "platform/spreadsheet/worksheet.h"
#include "platform/status_popup.h"
#include "task_form/pupil_model.h"

#include <algorithm>

namespace quillery::exchange {

namespace {

// Counting from 1 puts the title in row 1, the headings in row 2 and the first pupil in row 3.
// LastReadRow ends the reading of a sheet that has no closing blank row.
enum SheetRow { TitleRow = 1, HeadingRow, FirstPupilRow, LastReadRow = 5000 };
// The four columns about the pupil come first, so values start in column 5.
enum SheetColumn { IdColumn = 1, NameColumn, RoomColumn, OrdinalColumn, FirstValueColumn };

/// Five sub-parts or items, and what they add up to.
constexpr int kPartColumnCount = 6;
/// Eighteen sub-items, eight levels and the overall level.
constexpr int kQualityColumnCount = 27;

QVariant twoCharacters(std::optional<int> number)
{
    // 7 becomes a blank and 7, while 12 stays as it is; a missing number gives an empty value.
    return number ? QString::number(*number).rightJustified(2) : QVariant();
}

/// Empty when any cell of the row cannot be read.
std::optional<std::vector<Cell>> readValues(const Worksheet& worksheet, const MarkSheet& sheet, int row)
{
    std::vector<Cell> values;
    values.reserve(sheet.readers.size());
    for (int column = FirstValueColumn; const CellReader read : sheet.readers) {
        // A column without a reader gives a null cell but still takes up its place, so the readers
        // after it stay in line with their columns.
        std::optional<Cell> value = read ? read(worksheet.cell({row, column})) : Cell();
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
        ++column;
    }
    return values;
}

void putValues(const std::vector<Cell>& values, Pages pages, int pupil)
{
    // The index runs on over all pages: with six values a page, the second page starts at value 6.
    // at() throws if the pages hold more values than the sheet has readers.
    size_t next = 0;
    for (PupilModel* page : pages) {
        page->editRow(pupil, [&](PupilRow& row) {
            for (Cell& value : row.values)
                value = values.at(next++);
        });
    }
}

} // namespace

const MarkSheet& markSheet(const QString& name)
{
    static const QString unitTitle = "คะแนนหน่วยการเรียนรู้รหัสวิชา ";
    static const std::vector<CellReader> marks(kPartColumnCount, markFrom);
    static const MarkSheet unitOrTest{{}, kMarksTemplate, unitTitle, marks};
    static const MarkSheet sheets[] = {
        {"UnitMark", kMarksTemplate, "คะแนนรวมหน่วยการเรียนรู้รหัสวิชา ", marks},
        {"MidtermMark", kMarksTemplate, "คะแนนรวมกลางภาครหัสวิชา ", marks},
        {"FinalMark", kMarksTemplate, "คะแนนรวมปลายภาครหัสวิชา ", marks},
        {kTotalsSheet,
         kMarksTemplate,
         "คะแนนรวมรหัสวิชา ",
         {markFrom, markFrom, markFrom, nullptr, markFrom, gradeFrom},
         {"หน่วยการเรียน", "กลางภาค", "ปลายภาค", "", "คะแนนรวม", "ผลการเรียน"}},
        {kQualitySheet, kQualityTemplate, unitTitle, std::vector<CellReader>(kQualityColumnCount, qualityRatingFrom)},
        {kLiteracySheet, kMarksTemplate, unitTitle, std::vector<CellReader>(kPartColumnCount, literacyRatingFrom)},
    };
    const auto found = std::ranges::find(sheets, name, &MarkSheet::name);
    // A name that is not in the table gets the general entry for a unit or a test, whose own name
    // is empty.
    return found == std::end(sheets) ? unitOrTest : *found;
}

void writeMarks(Worksheet& worksheet, const MarkSheet& sheet, const QString& title, Pages pages)
{
    worksheet.setCell({TitleRow, 1}, title);
    for (int column = FirstValueColumn; const QString& heading : sheet.headings)
        worksheet.setCell({HeadingRow, column++}, heading);

    for (int index = 0; index < pages.front()->rowCount(); ++index) {
        const Pupil& pupil = pages.front()->rows()[index].pupil;
        const int row = FirstPupilRow + index;
        xDisplay(pupil.ID);
        worksheet.setCell({row, IdColumn}, pupil.ID);
        worksheet.setCell({row, NameColumn}, pupil.NameX);
        worksheet.setCell({row, RoomColumn}, twoCharacters(pupil.Room));
        worksheet.setCell({row, OrdinalColumn}, twoCharacters(pupil.Ordinal));
        // The column is set once for each pupil and runs on across the pages: with six values a
        // page, the first fills columns 5 to 10 and the second starts at 11.
        for (int column = FirstValueColumn; const PupilModel* page : pages) {
            for (const Cell& value : page->rows().at(index).values)
                worksheet.setCell({row, column++}, value.toVariant());
        }
    }
    hideStatus();
}

ImportTally readMarks(const Worksheet& worksheet, const MarkSheet& sheet, Pages pages)
{
    ImportTally tally;
    for (int row = FirstPupilRow; row <= LastReadRow; ++row) {
        const std::optional<QString> id = pupilIdFrom(worksheet.cell({row, IdColumn}));
        // An ID that cannot be read costs only its own row; the reading goes on below it.
        if (!id) {
            ++tally.unreadable;
            continue;
        }
        // The first blank ID ends the list, and so does one of five zeros, which is also what a
        // numeric 0 becomes when padded.
        if (id->isEmpty() || id->startsWith("00000"))
            break;
        xDisplay(QString::number(row) + "=>" + *id);

        const std::optional<int> pupil = pages.front()->rowOf(*id);
        // The row found on the first page is used for all pages. The values are all read before
        // any is put, so a row with one unreadable cell changes nothing and counts as unreadable.
        if (!pupil) {
            ++tally.unknown;
        } else if (const auto values = readValues(worksheet, sheet, row)) {
            putValues(*values, pages, *pupil);
            ++tally.taken;
        } else {
            ++tally.unreadable;
        }
    }
    hideStatus();
    return tally;
}

} // namespace quillery::exchange
