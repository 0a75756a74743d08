#pragma once

#include "task_form/pupil_row.h"

#include <functional>

namespace quillery {

class Form;
class PupilGrid;
class PupilModel;

/// What a form makes of one mark text of the file. With neither a value nor a remark, the line is passed over.
struct MarkFileEntry {
    std::optional<Cell> value;
    QString remark;
};
using MarkFileRule = std::function<MarkFileEntry(const QString& markText)>;

/// The entry for a text that is no value of its column: the cell stays, and the remark shows the text.
MarkFileEntry unreadableEntry(const QString& markText);

/// Applies lines of "ID,mark" to one column. An ID must match exactly; other lines, a heading too, are passed over.
void applyMarkLines(const QStringList& lines, PupilModel& pupils, int column, const MarkFileRule& rule);

/// "Load CSV": lets the teacher pick a file, and applies it to one column of `grid`.
void loadMarkFile(Form& form, PupilGrid& grid, int column, const MarkFileRule& rule);

} // namespace quillery
