/*
 * Supplies the report tests with a fixture that opens the form, sets its ticks and reads what was
 * printed. inForm registers the test's function under the variant's name and then runs the form,
 * and printPage builds on it to print one page of room 1. setPupils prepares the marks beforehand,
 * and column turns a printed column into texts that can be compared.
 */
#pragma once

#include "reports/report_form.h"
#include "support/grids.h"
#include "support/record_test.h"

#include <QCheckBox>

namespace quillery::test {

class ReportFormTest : public RecordTest {
protected:
    using RecordTest::RecordTest;

    void inForm(const std::function<void(QDialog&)>& use, const reports::ReportVariant& variant = reports::kReportForm)
    {
        dialogs.inForm(variant.name, use);
        reports::ReportForm(variant, session, nullptr).run();
    }

    // Rooms count from 1 and grid rows from 0, so room 2 is the second line of GridY.
    static void tickRoom(QDialog& form, int room) { clickCell(form, room - 1, 0, "GridY"); }

    /// Leaves only these pages ticked.
    static void tickPages(QDialog& form, const QStringList& names)
    {
        for (const reports::RecordPage& page : reports::recordPages()) {
            // A click reverses a box, so just those whose state differs from the wanted one are
            // clicked.
            if (find<QCheckBox>(form, page.checkBox).isChecked() != names.contains(page.checkBox))
                click(form, page.checkBox);
        }
    }

    /// That page of room 1, printed from a form opened for it.
    PrintJob printPage(const QString& checkBox)
    {
        inForm([&](QDialog& form) {
            tickRoom(form, 1);
            tickPages(form, {checkBox});
            click(form, "CmdPrint1");
        });
        // The page is expected to be the single job waiting, so jobs from earlier prints must have
        // been taken before.
        return printed.takeOne();
    }

    static QStringList column(const PrintJob& job, const QString& name)
    {
        QStringList texts;
        for (const Row& row : job.report.rows)
            texts << row.text(name);
        return texts;
    }

    /// `assignments` are for the pupils from "00101" on.
    void setPupils(const QString& table, const QStringList& assignments)
    {
        // The first entry goes to 101 + 0, which is "00101". Columns that an entry does not name
        // keep their values from earlier calls.
        for (int index = 0; index < assignments.size(); ++index)
            change("UPDATE " + table + " SET " + assignments[index] + " WHERE ID = ?",
                   {"00" + QString::number(101 + index)});
    }
};

} // namespace quillery::test
