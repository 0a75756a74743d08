/*
 * Common ground for the attendance tests: opens the entry form or the hours summary with a script
 * to run inside it, puts absences into the database and reads tables back as plain lines for
 * comparison. Tests store first, run a form, then read.
 */
#pragma once

#include "attendance/absence_form.h"
#include "attendance/hours_form.h"
#include "attendance/messages.h"
#include "support/grids.h"
#include "support/record_test.h"

namespace quillery::test {

namespace said = attendance::messages;
using testing::ElementsAre;
using testing::IsEmpty;

class AttendanceTest : public RecordTest {
protected:
    using RecordTest::RecordTest;

    // The script is registered before run(), because the lines after run() are reached only when
    // the form has finished.
    void inEntryForm(std::function<void(QDialog&)> use, const QString& name = "ledra3_absent")
    {
        dialogs.inForm(name, std::move(use));
        attendance::AbsenceForm(attendance::absenceVariant(name), session, nullptr).run();
    }

    void inSummary(std::function<void(QDialog&)> use, const QString& name = "ledra3_absentsum")
    {
        dialogs.inForm(name, std::move(use));
        attendance::HoursForm(attendance::hoursVariant(name), session, nullptr).run();
    }

    // Writes straight to the table, so the total in TRANSCRIPTS does not follow. The period is
    // always 2, so a second call with the same pupil and date describes the same occasion.
    void storeAbsence(const QString& id, const QString& date, int periods, const QString& term = "1")
    {
        change(
            "INSERT INTO TimeCourse (ID, Code, TeacCode, xLevel, xYearth, xTerm, xEDBE, cdate, ctime, Period, Titles,"
            " time_type, AbsentHours, AbsentCause) VALUES (?, ?, '101', '3', '1', ?, '2567', ?, '9:20', '2', ?, '1', ?, 'ไข้')",
            {id, session.QL_Code, term, date, "a\r\nb", periods});
    }

    /// Each row of the statement as its values with "|" between them.
    QStringList storedLines(const QString& statement) const
    {
        QStringList lines;
        for (const Row& row : stored(statement)) {
            QStringList values;
            // A null is written as "null" to tell it from an empty text.
            for (const QString& column : row.columns())
                values << (row.isNull(column) ? "null" : row.text(column));
            lines << values.join('|');
        }
        return lines;
    }

    /// Of the pupils from "00101" on.
    QStringList storedHours(const QString& columns = "AbsentHours") const
    {
        // Compares ids as text, which works because they are padded to equal length; 00092 and
        // 00093 fall out and index 0 is 00101.
        return storedLines("SELECT " + columns + " FROM TRANSCRIPTS WHERE ID >= '00101' ORDER BY ID");
    }

    QStringList storedRecords(const QString& columns = "ID, cdate, Period, AbsentHours") const
    {
        return storedLines("SELECT " + columns + " FROM TimeCourse ORDER BY nCounter");
    }

    QString nameOf(const QString& id) const { return pupil(id).firstName + "  " + pupil(id).lastName; }
};

} // namespace quillery::test
