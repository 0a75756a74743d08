#pragma once

#include "marks/part_marks_form.h"
#include "support/grids.h"
#include "support/record_test.h"

namespace quillery::test {

class PartMarksTest : public RecordTest {
protected:
    using RecordTest::RecordTest;

    /// The grid's sections.
    enum Section { Tick, Id, Name, Room, Seat, Sub1, Sub2, Sub3, Sub4, Sub5, Total, Remark };

    void inForm(const QString& name, std::function<void(QDialog&)> use)
    {
        dialogs.inForm(name, std::move(use));
        marks::PartMarksForm(marks::partMarksVariant(name), session, nullptr).run();
    }

    /// In the unit-marks form, with `entry` chosen.
    void inUnit(const QString& entry, const std::function<void(QDialog&)>& use)
    {
        inForm("ledra3_markunit", [&](QDialog& form) {
            choose(form, "aUnit", entry);
            use(form);
        });
    }

    /// A mark column of the listed pupils as the file holds it; null is the empty text.
    QStringList storedMarks(const QString& column) const
    {
        const QString table = column.contains('_') ? "TRANSCRIPTS2" : "TRANSCRIPTS";
        QStringList marks;
        for (const Row& row : stored("SELECT [" + column + "] FROM " + table + " WHERE ID >= '00101' ORDER BY ID"))
            marks << row.text(column);
        return marks;
    }
};

} // namespace quillery::test
