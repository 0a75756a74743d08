// The spreadsheet tools, on every form that mounts them.

#include "app/forms.h"
#include "marks/part_marks_form.h"
#include "platform/files.h"
#include "platform/spreadsheet/worksheet.h"
#include "support/grids.h"
#include "support/other_programs.h"
#include "support/record_test.h"
#include "task_form/pupil_grid.h"

#include <QFile>

namespace quillery::test {

namespace {

// Named after the sheet columns that the values travel in: a mark in column F of a sheet is looked
// for in section F of the grid.
enum Section { E = PupilModel::FirstValueSection, F, G, H, I, J };

using SheetRows = QList<QVariantList>;

// The box that closes an import. Its counts are the rows taken, the rows with a mark that can't be
// read, and the rows whose ID matches no pupil of the grid.
Message imported(int taken, int unreadable, int unknown)
{
    return Message{"บันทึกคะแนน Fennick สำเร็จจำนวน %1 ระเบียน\r\nอ่านคะแนนผิดพลาดจำนวน %2 ระเบียน\r\n"
                   "บันทึกคะแนนไม่สำเร็จจำนวน %3 ราย\r\nขั้นตอนต่อไปให้ตรวจสอบและคำนวณและ [จัดเก็บ] ต่อไป...",
                   "คะแนน Fennick", Icon::Information}
        .with(taken, unreadable, unknown);
}

/// Every value cell of the form, row by row and page by page.
QStringList shownValues(QWidget& form)
{
    QStringList values;
    for (const PupilGrid* grid : form.findChildren<PupilGrid*>()) {
        for (const PupilRow& row : grid->pupils().rows()) {
            for (const Cell& value : row.values)
                values << value.text();
        }
    }
    return values;
}

// Drives the export and import of a form through its own controls. A test works inside `inForm`,
// where `import` writes a sheet to the path in "ExcelName" and clicks "Command6". That fills the
// grid only, so a test that expects marks from `storedOf` has to click the form's save button
// first.
class Spreadsheets : public RecordTest {
protected:
    using RecordTest::RecordTest;

    // Queues the work before it opens the form, because the work has to run while the form is
    // open. An empty part leaves "aUnit" alone.
    void inForm(const QString& name, const QString& part, const std::function<void(QDialog&)>& use)
    {
        dialogs.inForm(name, [&](QDialog& form) {
            if (!part.isEmpty())
                choose(form, "aUnit", part);
            use(form);
        });
        app::openForm(name, session, nullptr);
    }

    QString inDataBase(const QString& name) const { return programFolder() + "/DataBase/" + name; }
    QString marksTemplate() const { return inDataBase("XXXXXXX-UMXX-XXX.XLSX"); }

    /// Imports a sheet of these rows: each an ID, then the cells from column E. Returns the closing box.
    Message import(QWidget& form, const SheetRows& rows)
    {
        // Each import starts from a new copy of the template, so no cell of an earlier sheet
        // carries over.
        Worksheet sheet = *Worksheet::open(marksTemplate(), "Fennick");
        for (int row = 0; row < rows.size(); ++row) {
            // The first pupil stands in sheet row 3. Index 0 goes to column 1 (A), and index 1 to
            // 4 + 1 = 5 (E). Columns B to D are passed over, and the cells beyond the end of a
            // short row stay as the template has them.
            for (int index = 0; index < rows[row].size(); ++index)
                sheet.setCell({3 + row, index == 0 ? 1 : 4 + index}, rows[row][index]);
        }
        EXPECT_TRUE(sheet.saveAs(textOf(form, "ExcelName")));
        // Drops earlier boxes, so that the first one taken below comes from this click.
        dialogs.takeMessages();
        click(form, "Command6");
        return dialogs.takeMessages().at(0);
    }

    /// Columns of a pupil's two transcript rows as the file holds them, joined by commas.
    QString storedOf(const QString& id, const QString& columns) const
    {
        // The columns are named without a table, so one that both tables have, such as ID, would
        // be ambiguous. The pupil needs a row in both, or there is no first row to take.
        const Row row =
            stored("SELECT " + columns + " FROM TRANSCRIPTS a, TRANSCRIPTS2 b WHERE a.ID = b.ID AND a.ID = ?", {id})[0];
        QStringList texts;
        for (const QString& column : row.columns())
            texts << row.text(column);
        return texts.join(',');
    }

    /// The faults that reach the error box while `action` runs.
    static int faultsOf(const std::function<void()>& action)
    {
        int faults = 0;
        // Counts a fault and gives up on the action instead of showing the error box. The handler
        // found here is put back afterwards, so later faults go where they went before.
        const FaultHandler outer = setFaultHandler([&faults](const Fault&) {
            ++faults;
            return Recovery::GiveUp;
        });
        action();
        setFaultHandler(outer);
        return faults;
    }
};

// One pair of forms: `task` ends the names of the exporting "ledra3_" and the importing "ledra2_"
// form, and `fileTag` is the middle of the file name that both build.
struct Trip {
    QString task;
    QString part;
    QString fileTag;
    QString title;
    QString lastCell;   ///< Of the first pupil.
    QString lastColumn; ///< What it holds.
};

class RoundTrip : public Spreadsheets, public testing::WithParamInterface<Trip> {
protected:
    RoundTrip() : Spreadsheets({.filled = true}) {}
};

// Exports from one form, lets LibreOffice rewrite the file, checks its cells, and imports it into
// the other form, which must then show the same values.
TEST_P(RoundTrip, AnExportResavedByLibreOfficeImportsUnchangedIntoTheTwin)
{
    const Trip& trip = GetParam();
    const QString path = inDataBase("ค21101-" + trip.fileTag + "-101.XLSX");
    // Gives one pupil the values that are no plain marks: nulls, a -1 and the grade ร. They have
    // to survive the trip like the numbers.
    change(
        "UPDATE TRANSCRIPTS SET UM02 = NULL, FinalMark = -1, Grade = 'ร', QM5 = NULL, LM2 = NULL WHERE ID = '00103'");

    QStringList exported;
    inForm("ledra3_" + trip.task, trip.part, [&](QDialog& form) {
        exported = shownValues(form);
        click(form, "ExelExport");
        EXPECT_EQ(dialogs.takeMessages(),
                  std::vector({Message{"บันทึกคะแนนลงแฟ้มตาราง " + path + " เสร็จเรียบร้อยแล้ว\r\nตรวจสอบที่ Sheet  Fennick",
                                       "OK !", Icon::None, 30000}}));
        expectTidy(form, form.objectName() + "-exchange");
    });
    ASSERT_TRUE(copyFile(resavedByLibreOffice(path, "xlsx"), path));

    const Worksheet sheet = *Worksheet::open(path, "Fennick");
    // Brings both kinds of cell to text, so that a mark compares equal whether the file holds it
    // as a number or as a string.
    const auto textAt = [&sheet](const QString& address) {
        const SheetValue cell = sheet.cell(*CellAddress::parse(address));
        return std::holds_alternative<double>(cell) ? QString::number(std::get<double>(cell)) : std::get<QString>(cell);
    };
    EXPECT_EQ(textAt("A1"), trip.title + " ค21101 " + trip.part + " รหัสครู 101 " + session.QL_TeacName);
    // Row 8 is 3 + 5, the row of the sixth and last pupil.
    EXPECT_EQ((QStringList{textAt("A8"), textAt("B8"), textAt("C8"), textAt("D8")}),
              (QStringList{"00106", pupil("00106").firstName + "  " + pupil("00106").lastName, " 2", " 3"}));
    EXPECT_EQ(textAt(trip.lastCell), storedOf("00101", trip.lastColumn));
    EXPECT_EQ(textAt("J2") == "ผลการเรียน", trip.task == "marktotal");

    inForm("ledra2_" + trip.task, trip.part, [&](QDialog& form) {
        const auto grids = form.findChildren<PupilGrid*>();
        // Overwrites every value with 99, so that a cell which the import passes over shows up as
        // a difference, the gaps of pupil 00103 included.
        for (const PupilGrid* grid : grids)
            grid->pupils().editRows([](PupilRow& row) { std::ranges::fill(row.values, Cell(99)); });
        click(form, "Command6");
        EXPECT_EQ(dialogs.takeMessages(), std::vector{imported(6, 0, 0)});
        EXPECT_EQ(shownValues(form), exported);
        // The values are back to what was loaded, so no row may count as changed, although each
        // was overwritten twice.
        for (const PupilGrid* grid : grids)
            EXPECT_EQ(grid->pupils().changedRowCount(), 0);
        expectTidy(form, form.objectName() + "-exchange");
    });
}

// The last column shows how wide a sheet is: J is column 10, which makes six values from E on, and
// AE is column 31, which makes 27. The task doubles as the name of the case, so it must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, RoundTrip,
    testing::Values(Trip{"markunit", "หน่วยที่ 02", "UM02", "คะแนนหน่วยการเรียนรู้รหัสวิชา", "J3", "UM02"},
                    Trip{"markmidtermfinal", "ปลายภาค", "FinalMark", "คะแนนรวมปลายภาครหัสวิชา", "J3", "FinalMark"},
                    Trip{"marktotal", "", "Total", "คะแนนรวมรหัสวิชา", "J3", "Grade"},
                    Trip{"markquality", "", "quality", "คะแนนหน่วยการเรียนรู้รหัสวิชา", "AE3", "QGrade"},
                    Trip{"markliterature", "", "literacy", "คะแนนหน่วยการเรียนรู้รหัสวิชา", "J3", "LGrade"}),
    [](const auto& info) { return info.param.task.toStdString(); });

// The three rows taken are the number 101, which finds pupil 00101, then 00104, and 00101 again,
// whose later marks win. The text 102 matches nobody. Row 00103 loses its readable 5 along with
// the unreadable cell. The ID 00000 ends the reading, so 00105 stays empty. The 6.5 arrives as 7.
TEST_F(Spreadsheets, ARowIsTakenWholeOrNotAtAllAndCountsOnce)
{
    inForm("ledra3_markunit", "หน่วยที่ 01", [&](QDialog& form) {
        EXPECT_EQ(import(form, {{101, 1, 2},
                                {"102", 3, 4},
                                {"00103", 5, "ขส"},
                                {"00104 ", 99, 6.5, 7},
                                {"00101", 8, 9},
                                {"00000", 1},
                                {"00105", 1}}),
                  imported(3, 1, 1));
        EXPECT_EQ(gridColumn(form, E), (QStringList{"8", "", "", "99", "", ""}));
        EXPECT_EQ(gridColumn(form, F), (QStringList{"9", "", "", "7", "", ""}));
        EXPECT_EQ(gridColumn(form, J), QStringList(6, ""));
        // An empty ID ends the reading as well, so the row below it is neither taken nor counted.
        EXPECT_EQ(import(form, {{}, {"00105", 1}}), imported(0, 0, 0));
    });
    // The form was closed without saving, so the imported 8 never reached the record.
    EXPECT_EQ(storedOf("00101", "UM01_1"), "");
}

// Pupil 00101 brings a new first part of 10 and no second one. The stored 6 stays and counts: (10
// + 6) / 2 = 8. Pupil 00102 has both parts in the sheet: (2 + 4) / 2 = 3.
TEST_F(Spreadsheets, AnEmptyCellKeepsTheStoredSubPartAndTheSumCountsIt)
{
    change("UPDATE TRANSCRIPTS2 SET UM01_1 = 4, UM01_2 = 6 WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET UM01 = 5 WHERE ID = '00101'");
    inForm("ledra3_markunit", "หน่วยที่ 01", [&](QDialog& form) {
        import(form, {{"00101", 10}, { "00102", 2, 4 }});
        click(form, "CmdSUM");
        click(form, "CmdSave");
    });
    EXPECT_EQ(storedOf("00101", "UM01_1, UM01_2, UM01"), "10,6,8");
    EXPECT_EQ(storedOf("00102", "UM01_1, UM01_2, UM01"), "2,4,3");
}

TEST_F(Spreadsheets, TotalsAndGradesFollowTheStoredMarksBehindEmptyCells)
{
    const QString columns = "UnitMark, MidtermMark, FinalMark, TotalMark, Grade";
    change("UPDATE TRANSCRIPTS SET UnitMark = 30, MidtermMark = 10, FinalMark = 10, TotalMark = 50, Grade = '1'");
    inForm("ledra3_marktotal", {}, [&](QDialog& form) {
        // The text in column H doesn't make the row unreadable: the row counts as taken.
        EXPECT_EQ(import(form, {{"00101", 50, {}, {}, "not read", {}, 3.5}}), imported(1, 0, 0));
        EXPECT_EQ(gridColumn(form, J).first(), "3.5");
        // The grade is worked out from the total, which is still the stored 50, so the imported
        // 3.5 gives way to 1. Only "CmdSUM" adds up 50 + 10 + 10 = 70, which earns the 3 that is
        // saved.
        click(form, "CmdGrade");
        EXPECT_EQ(gridColumn(form, J).first(), "1");
        click(form, "CmdSUM");
        click(form, "CmdSave");
    });
    EXPECT_EQ(storedOf("00101", columns), "50,10,10,70,3");
}

TEST_F(Spreadsheets, CharacteristicsFillBothPagesAndBlankCellsEraseNothing)
{
    change("UPDATE TRANSCRIPTS SET QM1 = '1', QM5 = '1' WHERE ID = '00101'");
    // 28 empty cells, of which four are filled. Index 14 lands in column 4 + 14 = 18, the first
    // rating of the second page, and index 27 in column 31, the overall grade. The single blank at
    // index 5 counts as an empty cell, so the stored QM1 stays.
    QVariantList row(28);
    row[0] = "00101";
    row[1] = 2;
    row[5] = " ";
    row[14] = "3";
    row[27] = 2;
    inForm("ledra3_markquality", {}, [&](QDialog& form) {
        EXPECT_EQ(import(form, {row, {"99999", 1}}), imported(1, 0, 1));
        click(form, "Command3");
    });
    EXPECT_EQ(storedOf("00101", "qm1_1, QM1, qm5_1, QM5, QGrade"), "2,1,3,1,2");
}

// The cell of 00101 looks empty after the import, but a rating of 1 is stored behind it, so the
// fill with 3 must pass it by. Pupil 00102 has none and shows that the fill did run.
TEST_F(Spreadsheets, AFillOfTheGapsSparesTheStoredRatingBehindAnEmptyCell)
{
    change("UPDATE TRANSCRIPTS SET QM1 = '1' WHERE ID = '00101'");
    inForm("ledra3_markquality", {}, [&](QDialog& form) {
        import(form, {{ "00101", 2 }});
        click(form, "CopyShow");
        QWidget& panel = find(form, "CopyContainer");
        choose(panel, "sUnit", "QM1");
        choose(panel, "UnitMark", "[3]");
        // The panel and the form each have a "Command3", so the panel's is looked up under the
        // panel. The form's own is the one that saves.
        for (const char* control : {"Re_Place", "Command1", "Command3"})
            click(panel, control);
        click(form, "Command3");
    });
    EXPECT_EQ(storedOf("00101", "QM1"), "1");
    EXPECT_EQ(storedOf("00102", "QM1"), "3");
}

TEST_F(Spreadsheets, AnOldFileGoesOnlyAfterOkAndOnceTheNewOneExists)
{
    inForm("ledra3_marktotal", {}, [&](QDialog& form) {
        // Differs in letter case from the name that the form builds, which has "Total" and
        // ".XLSX". The question about the old file must come all the same.
        const QString old = inDataBase("ค21101-total-101.xlsx");
        ASSERT_TRUE(replaceFile(old, "old"));
        const auto exportAnswering = [&](Answer answer) {
            dialogs.answer(answer);
            return faultsOf([&] { click(form, "ExelExport"); });
        };
        EXPECT_EQ(exportAnswering(Answer::Cancel), 0);

        const QByteArray sound = *readFile(marksTemplate());
        // With a damaged template the export fails after the user has agreed. The old file must
        // still be there, because it may go only once the new one is complete.
        ASSERT_TRUE(replaceFile(marksTemplate(), "damaged"));
        EXPECT_EQ(exportAnswering(Answer::Ok), 1);
        // One question for the cancelled export and one for the failed one, and no "OK !" for
        // either.
        EXPECT_EQ(dialogs.takeTitles(), QStringList(2, "ตรวจสอบแฟ้ม ?"));
        EXPECT_EQ(*readFile(old), "old");

        ASSERT_TRUE(replaceFile(marksTemplate(), sound));
        EXPECT_EQ(exportAnswering(Answer::Ok), 0);
        EXPECT_EQ(dialogs.takeTitles(), (QStringList{"ตรวจสอบแฟ้ม ?", "OK !"}));
        EXPECT_TRUE(Worksheet::open(old, "Fennick"));

        typeInto(form, "ExcelName", inDataBase("no such folder/marks.xlsx"));
        // Nothing exists at this path, so no question is asked, and the failure to write is a
        // fault, not a box.
        EXPECT_EQ(faultsOf([&] { click(form, "ExelExport"); }), 1);
        EXPECT_EQ(dialogs.takeTitles(), QStringList());
    });
}

TEST_F(Spreadsheets, MissingFilesAndTemplatesAsTargetsAreRefused)
{
    const QByteArray before = *readFile(marksTemplate());
    inForm("ledra3_markunit", {}, [&](QDialog& form) {
        const auto expectRefusal = [&](const QString& button, const QString& path) {
            click(form, button);
            EXPECT_EQ(dialogs.takeMessages(), std::vector({Message{"ไม่มีแฟ้ม " + path, "ตรวจสอบแฟ้ม ?"}}));
        };
        expectRefusal("ExelExport", "");
        expectRefusal("Command6", "");
        // Both targets are templates, the second one spelled in small letters and reached through
        // "..", so a plain comparison of paths would miss it. The refusal names the path without
        // the two blanks at its end.
        for (const QString& target : {marksTemplate(), inDataBase("../DataBase/xxxxxxx-qmxx-xxx.xlsx")}) {
            typeInto(form, "ExcelName", target + "  ");
            expectRefusal("ExelExport", target);
        }
        EXPECT_EQ(*readFile(marksTemplate()), before);

        choose(form, "aUnit", "PreTest");
        // Choosing a part has put its file name into "ExcelName". Nothing has been exported there
        // yet, so the import finds no file.
        expectRefusal("Command6", inDataBase("ค21101-PreTest-101.XLSX"));
        QFile::remove(marksTemplate());
        click(form, "ExelExport");
        EXPECT_EQ(dialogs.takeMessages(), std::vector({Message{"ไม่พบแฟ้มต้นแบบ " + marksTemplate(), "Template File ?"}}));
    });
}

TEST_F(Spreadsheets, ADamagedFileIsAnErrorAndLeavesTheGrid)
{
    inForm("ledra3_markliterature", {}, [&](QDialog& form) {
        import(form, {{ "00101", 3 }});
        // An XLSX file is a ZIP archive with its directory at the end, so without the last 40
        // bytes it can't be opened. The marks of the import before must stay in the grid.
        ASSERT_TRUE(replaceFile(textOf(form, "ExcelName"), readFile(textOf(form, "ExcelName"))->chopped(40)));
        EXPECT_EQ(faultsOf([&] { click(form, "Command6"); }), 1);
        EXPECT_EQ(dialogs.takeTitles(), QStringList());
        EXPECT_EQ(gridColumn(form, E).first(), "3");
    });
}

TEST_F(Spreadsheets, TheEnglishFormHasNoneAndOnlyTheEarlierTotalsFormCopiesMarks)
{
    const marks::PartMarksForm english(marks::partMarksVariant("ledra2_markunite"), session, nullptr);
    EXPECT_FALSE(english.findChild<QWidget*>("ExelExport"));
    inForm("ledra3_marktotal", {}, [](QDialog& form) { EXPECT_FALSE(form.findChild<QWidget*>("Mark2Go")); });
    inForm("ledra2_marktotal", {}, [](QDialog& form) { click(form, "Mark2Go"); });
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"Quillery To Go DataBase. Not Founds ! "});
}

} // namespace

} // namespace quillery::test
