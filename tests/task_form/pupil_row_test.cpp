/*
 * Checks when a `PupilRow` counts as changed and which value it would save, using one stored cell
 * and the cell shown in its place.
 */
#include "task_form/pupil_row.h"

#include "support/printers.h"

namespace quillery {
namespace {

TEST(PupilRow, KnowsWhatASaveWouldWrite)
{
    // Null and blank differ: over a stored 7, a null is no change and keeps the 7, while a blank
    // is a change and writes null.
    const Cell null;
    const Cell blank = Cell::blank();
    const struct {
        const char* what;
        Cell stored, shown;
        bool changed;
        QVariant written;
    } cases[] = {
        {"a mark over a null", null, 0, true, 0},
        {"a rating over a null", null, QString("0"), true, "0"},
        {"the stored mark typed again", 7, 7, false, 7},
        {"a null left by a sum", 7, null, false, 7},
        {"a null left by an import", QString("2"), null, false, "2"},
        {"a mark erased", 7, blank, true, {}},
        {"a rating erased", QString("2"), QString(" "), true, {}},
        {"nothing erased", null, blank, false, {}},
    };
    for (const auto& c : cases) {
        PupilRow row({}, {c.stored});
        row.values[0] = c.shown;
        EXPECT_EQ(row.isChanged(), c.changed) << c.what;
        EXPECT_EQ(row.valueToSave(0).toVariant(), c.written) << c.what;
    }
}

} // namespace
} // namespace quillery
