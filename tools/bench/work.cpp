/*
 * Works a fixed sequence of forms and times chosen steps in them. Each function opens its forms
 * through the bench, prepares them with untimed clicks and entries, and then times the clicks that
 * calculate, save, import or print. The bench carries what the steps share: the round, which
 * varies the values entered, the scripted answers, which are queued before the click that asks for
 * them, and the last report, whose rows feed the plain-loop floor. Both sizes of class run this
 * same sequence, which keeps their rows in step for the table.
 */
#include "bench/bench.h"

#include "app/forms.h"
#include "foundation/text.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "support/grids.h"
#include "support/widgets.h"
#include "task_form/pupil_grid.h"
#include "task_form/pupil_model.h"

#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

namespace quillery::bench {

namespace {

using namespace test;

/// Gives every pupil a mark or a rating that differs from the last round's.
void fillEveryRow(const Bench& bench, QDialog& form, const QString& entry)
{
    click(form, "CopyShow");
    QWidget& panel = find(form, "CopyContainer");
    click(panel, "Command1");
    choose(panel, "sUnit", entry);
    // The value is a list to choose from in some forms and a text field in others. Even rounds
    // enter 1 and odd rounds 5, or 3 from a list, so a save has changed rows to write in each
    // round.
    if (find(panel, "UnitMark").inherits("QComboBox"))
        choose(panel, "UnitMark", bench.round % 2 == 0 ? "[1]" : "[3]");
    else
        typeInto(panel, "UnitMark", bench.round % 2 == 0 ? "1" : "5");
    click(panel, "Command3");
}

/// The floor for a class list: the same ruled table, with no layout to read and nothing to measure or fit.
void drawPlainTable(const QString& path, const Table& rows, const QStringList& columns)
{
    // 600 pupils fill 15 pages, and 6,000 fill 150.
    constexpr int kRowsPerPage = 40;
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    painter.setFont(QFont("Laksaman", 8));
    const int width = pdf.width() / static_cast<int>(columns.size());
    const int height = pdf.height() / kRowsPerPage;
    for (int row = 0; row < rows.size(); ++row) {
        // Row 0 uses the page that the painter began with. New pages start at rows 40, 80 and so
        // on, so there is no blank page at either end.
        if (row > 0 && row % kRowsPerPage == 0)
            pdf.newPage();
        for (int column = 0; column < columns.size(); ++column) {
            // The remainder is the place on the page: row 85 stands in place 5 of the third page.
            const QRect cell(column * width, row % kRowsPerPage * height, width, height);
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, rows[row].text(columns[column]));
        }
    }
}

void exportAndImport(Bench& bench, QDialog& form, const QString& name)
{
    // Without this, rounds after the first would export over an existing file, which is other work
    // than creating one.
    QFile::remove(textOf(form, "ExcelName"));
    bench.timeClick(name + ": export", form, "ExelExport");
    bench.timeClick(name + ": import", form, "Command6");
}

void unitMarks(Bench& bench)
{
    bench.inForm("ledra3_markunit", [&](QDialog& form) {
        bench.time("unit marks: load", Budget::Action, [&] { choose(form, "aUnit", "หน่วยที่ 01"); });
        click(form, "OCol1");
        // Presses "7" and Enter in turn, 50 of each in a sample. The lambda is mutable so that
        // `next` lasts from one press to the next, and the time recorded is that of one press.
        bench.time(
            "unit marks: a key press", Budget::KeyPress,
            [keys = QString("7\n"), next = 0]() mutable { type(keys[next++ % 2]); }, 100);
        fillEveryRow(bench, form, "หน่วยย่อย2");
        bench.timeClick("unit marks: sum", form, "CmdSUM");
        bench.timeClick("unit marks: save every row", form, "CmdSave");
        exportAndImport(bench, form, "unit marks");

        // Must come before the floor below, which draws the rows of the report that this click
        // prints.
        bench.timeClick("a class list to PDF", form, "Command3", Budget::ClassList);
        const QStringList columns{"ORDINAL", "ID", "FIRSTNAME", "LASTNAME", "UM01", "UM02", "UM03", "UM04", "UnitMark"};
        bench.time("floor: the same table in a plain loop", Budget::PlainLoop,
                   [&] { drawPlainTable(bench.pdfPath(), bench.lastReport().rows, columns); });
    });
    // No work is passed, so only the opening is timed.
    bench.inForm("ledra3_markmidtermfinal");
}

/// A key and a sheet for each pupil of the form's grid, answered at random.
void writeAnswerFile(const QString& path, QDialog& form, int items)
{
    // Seeded with the number of items, so the same class gets the same answers in every round and
    // the times stay comparable.
    QRandomGenerator random(items);
    // The row "00000" is the key. It goes through the same loop as the pupils, so its answers are
    // random too.
    QStringList rows = QStringList{"00000"} + gridColumn(form, PupilModel::IdSection);
    for (QString& row : rows) {
        row += "  ";
        // bounded(5) gives 0 to 4, hence the digits 1 to 5. With 100 items the key row has 5 + 2 +
        // 100 = 107 characters.
        for (int item = 0; item < items; ++item)
            row += QChar('1' + random.bounded(5));
    }
    if (!writeLines(path, rows))
        qFatal("Cannot write %s", qUtf8Printable(path));
}

void answerSheets(Bench& bench)
{
    bench.inForm("ledra3_markunit", [&](QDialog& form) {
        choose(form, "aUnit", "หน่วยที่ 02");
        click(form, "OCol1");
        // Written once the form shows its class, because the pupils' numbers are taken from the
        // grid, and before the click that opens the answer sheets.
        writeAnswerFile(pathIn(bench.session().QL_Path, {bench.session().QL_Code + "_UM02_1.TXT"}), form, 100);
        bench.dialogs.answer(Answer::Yes);
        if (bench.round > 0)
            bench.dialogs.answer(Answer::Yes); // replaces the analysis of the round before
        click(form, "AnswerSheet");

        bench.timeClick("answer sheets: score 100 items", form, "AnsCmd1");
        // These two answers are for the analysis, not for the scoring above, so they are queued
        // between the two clicks.
        bench.dialogs.answer(Answer::Ok);
        bench.dialogs.answer(Answer::Yes);
        bench.timeClick("answer sheets: analyse and store 100 items", form, "AnsCmd2");
    });
}

void totals(Bench& bench)
{
    bench.inForm("ledra3_marktotal", [&](QDialog& form) {
        // Untimed, so that the sum and the save below are measured with a changed value in every
        // row.
        fillEveryRow(bench, form, "กลางภาค");
        bench.timeClick("totals: sum and grade", form, "CmdSUM");
        bench.timeClick("totals: save every row", form, "CmdSave");
    });
}

/// A line for each pupil, on a day that no earlier round has used.
void writeAbsenceFile(Bench& bench, const QStringList& ids)
{
    const RecordKey key = bench.session().key();
    // Round 0 uses day 1 and round 6 day 7. September has 30 days, so more than 30 rounds would
    // give dates that do not exist.
    const QString date = ZStr(1 + bench.round, 2) + "/09/" + key.schoolYear;
    QStringList lines;
    for (const QString& id : ids)
        lines << QStringList{id, key.code, key.teacher, date, "15:10", "8", "1"}.join(',');
    if (const Status written = writeLines(pathIn(bench.session().ProgPath, {"Absent.Txt"}), lines); !written)
        throw Fault(written.error());
}

void attendance(Bench& bench)
{
    bench.inForm("ledra3_absent", [&](QDialog& form) {
        bench.timeClick("absences: load", form, "BtnReadStudent");
        choose(form, "Time_Type", "กิจกรรม");
        // Ticks every pupil in the model itself, which keeps thousands of clicks out of the work.
        // The load above must come first, as it fills the grid.
        find<PupilGrid>(form, "GridX").pupils().editRows([](PupilRow& row) { row.CHKIT = true; });
        bench.timeClick("absences: save for every pupil", form, "Command6");
        writeAbsenceFile(bench, gridColumn(form, PupilModel::IdSection));
        bench.timeClick("absences: import a line for every pupil", form, "Command3");
    });
    bench.inForm("ledra3_absentsum", [&](QDialog& form) {
        fillEveryRow(bench, form, "เวลาเรียนเต็ม");
        bench.timeClick("hours: recalculate", form, "Command8");
        bench.timeClick("hours: save every row", form, "CmdSave");
    });
}

void ratings(Bench& bench)
{
    bench.inForm("ledra3_markquality", [&](QDialog& form) {
        // This form has the widest spreadsheet.
        exportAndImport(bench, form, "characteristics");
        fillEveryRow(bench, form, "qm1_1");
        bench.timeClick("characteristics: derive a level", form, "Q1");
        bench.timeClick("characteristics: save every row", form, "Command3");
    });
    bench.inForm("ledra3_markliterature", [&](QDialog& form) {
        fillEveryRow(bench, form, "หน่วยที่ 1");
        bench.timeClick("literacy: sum", form, "CmdSUM");
        bench.timeClick("literacy: save every row", form, "CmdSave");
    });
}

void subjectRecord(Bench& bench)
{
    // The early return is inside the form's work, so the opening is still timed in every round.
    bench.inForm("ledra3_report", [&](QDialog& form) {
        // It takes seconds, which one round measures well enough.
        if (bench.round > 0)
            return;
        click(form, "Command1");
        bench.timeClick("the whole record of every room to PDF", form, "CmdPrint1", Budget::Growth);
    });
    bench.inForm("ledraii_tcalculation",
                 [&](QDialog& form) { bench.timeClick("T-scores: work out and store", form, "Command2"); });
}

void screening(Bench& bench)
{
    // The UPDATE below needs the table to exist, and this first opening stays out of the times.
    if (bench.round == 0)
        app::openForm("admin_sdq2544", bench.session(), nullptr); // only makes the table
    bench.inForm("admin_sdq2544", [&](QDialog& form) {
        // A row that is rewritten unchanged costs the engine no write.
        if (const Status cleared = bench.session().connection().update("UPDATE SDQ SET [S01] = 0"); !cleared)
            throw Fault(cleared.error());
        bench.dialogs.answer(Answer::Yes);
        bench.timeClick("SDQ: import three copies for every pupil", form, "Command1");
        QFile::remove(pathIn(bench.session().ProgPath, {"SDQ.XLS"}));
        // The export opens a form of its own, so the script for it must be in place before the
        // click.
        bench.dialogs.inForm("orv_selected");
        bench.timeClick("SDQ: export", form, "Command5");
    });
    bench.inForm("admin_eq2544", [&](QDialog& form) {
        // Rounds 0, 2, 4 and 6 import for the one time and rounds 1, 3 and 5 for the other.
        choose(form, "sTimes", bench.round % 2 == 0 ? "ก่อน" : "หลัง");
        bench.dialogs.answer(Answer::Yes);
        bench.timeClick("EQ: import for every pupil", form, "AnswerSheet");
    });
}

} // namespace

void workThroughTheTerm(Bench& bench)
{
    unitMarks(bench);
    answerSheets(bench);
    totals(bench);
    attendance(bench);
    ratings(bench);
    subjectRecord(bench);
    screening(bench);
    // These forms are opened without any work, which adds just their opening times.
    for (const char* form : {"ledra2_curriculumn", "ledra_schoolinfo", "ledra3_server"})
        bench.inForm(form);
}

} // namespace quillery::bench
