/*
 * Takes marks from a CSV file into one grid column. `loadMarkFile` gets the path and the lines,
 * `applyMarkLines` finds each pupil by ID, and the form's rule turns the mark text into a value, a
 * remark, both or neither.
 */
#include "task_form/mark_file.h"

#include "foundation/form.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "task_form/messages.h"
#include "task_form/pupil_grid.h"

namespace quillery {

namespace {
constexpr int kLongestRemark = 30;
}

MarkFileEntry unreadableEntry(const QString& markText)
{
    // Adds four characters, so a text of up to 26 fits whole into the 30 kept of a remark; a
    // longer one loses its end.
    return {.remark = '[' + markText + "] X"};
}

void applyMarkLines(const QStringList& lines, PupilModel& pupils, int column, const MarkFileRule& rule)
{
    for (const QString& line : lines) {
        const qsizetype comma = line.indexOf(',');
        // Drops lines without a comma (-1) and lines with an empty ID (0).
        const auto row = comma > 0 ? pupils.rowOf(line.left(comma)) : std::nullopt;
        if (!row)
            continue;
        // Splits at the first comma only: "1234,1,5" gives the rule "1,5". If an ID comes twice,
        // the later value wins.
        const MarkFileEntry entry = rule(line.mid(comma + 1));
        pupils.editRow(*row, [&](PupilRow& pupil) {
            if (entry.value)
                pupil.values.at(column) = *entry.value;
            if (!entry.remark.isEmpty())
                pupil.Remark = entry.remark.left(kLongestRemark);
        });
    }
}

void loadMarkFile(Form& form, PupilGrid& grid, int column, const MarkFileRule& rule)
{
    const auto path = pickFile(&form, {.title = "Select Mark File for " + grid.pupils().valueColumn(column).name,
                                       .start = form.session().QL_Path,
                                       .filter = "CSV (*.csv)",
                                       .prompt = "เลือกไฟล์คะแนน : ",
                                       .acceptLabel = "Open"});
    if (!path || !path->endsWith("CSV", Qt::CaseInsensitive))
        return;
    const auto lines = readLines(*path);
    if (!lines) {
        form.tell(task_messages::fileNotFound.with(*path));
        return;
    }
    applyMarkLines(*lines, grid.pupils(), column, rule);
    grid.goToRow(0);
}

} // namespace quillery
