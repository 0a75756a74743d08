/*
 * Gives the rating tests a fixture that opens the quality or literacy form on a prepared record. A
 * test passes a function to inQuality or inLiteracy, which registers it with dialogs under the
 * form's name and then runs the form. The remaining helpers put values in through a cell or a CSV
 * file, and read the ratings back as one string from the database or the grid, so that the two can
 * be compared.
 */
#pragma once

#include "platform/files.h"
#include "ratings/literacy_form.h"
#include "ratings/quality_form.h"
#include "support/grids.h"
#include "support/record_test.h"
#include "task_form/pupil_grid.h"

namespace quillery::test {

using ratings::Generation;
using testing::ElementsAre;
using testing::IsEmpty;

class RatingsTest : public RecordTest {
protected:
    using RecordTest::RecordTest;
    using Use = std::function<void(QDialog&)>;

    void inQuality(Use use, Generation generation = Generation::Current)
    {
        // The function must be registered before run is called, and under the name that belongs to
        // the generation the form is built with.
        dialogs.inForm(generation == Generation::Current ? "ledra3_markquality" : "ledra2_markquality", std::move(use));
        ratings::QualityForm(generation, session, nullptr).run();
    }

    void inLiteracy(Use use, Generation generation = Generation::Current)
    {
        dialogs.inForm(generation == Generation::Current ? "ledra3_markliterature" : "ledra2_markliterature",
                       std::move(use));
        ratings::LiteracyForm(generation, session, nullptr).run();
    }

    /// A column of the listed pupils as the file holds it, a character for each; "." is null.
    QString storedRatings(const QString& column) const
    {
        const QString table = column.contains('_') ? "TRANSCRIPTS2" : "TRANSCRIPTS";
        QString ratings;
        // The order by ID makes a position in the string stand for a pupil: stored values 3, null
        // and 0 give "3.0".
        for (const Row& row : stored("SELECT [" + column + "] FROM " + table + " WHERE ID >= '00101' ORDER BY ID"))
            ratings += row.isNull(column) ? "." : row.text(column);
        return ratings;
    }

    /// A section of a grid in the same way; "." is an empty cell.
    static QString shown(QWidget& form, int section, const QString& grid = "GridX")
    {
        QString ratings;
        for (const QString& text : gridColumn(form, section, grid))
            ratings += text.isEmpty() ? "." : text;
        return ratings;
    }

    /// Puts a value into a cell as a spreadsheet does: unchecked.
    static void import(QWidget& form, int row, int section, const Cell& value, const QString& grid = "GridX")
    {
        // Sections count from the grid's first column but values starts at FirstValueSection, so
        // section must not be smaller than that.
        find<PupilGrid>(form, grid).pupils().editRow(row, [&](PupilRow& pupil) {
            pupil.values[section - PupilModel::FirstValueSection] = value;
        });
    }

    void loadCsv(QWidget& form, const QString& text)
    {
        const QString path = recordFolder() + "/Untitled.csv";
        ASSERT_TRUE(writeText(path, text));
        // The path is handed to dialogs before the click, so that it is ready when Command7 asks
        // for a file.
        dialogs.pick(path);
        click(form, "Command7");
    }

    static Message summary(int saved, int failed) { return task_messages::saveSummary.with("ค21101", saved, failed); }
};

} // namespace quillery::test
