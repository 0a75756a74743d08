/*
 * Turns a row of the answer file into editor cells and back without losing what has no cell.
 * editableSheet keeps the row as `source`, and rowOf lays the edited ID and answers over it. This
 * holds only for columns that areEditable accepts.
 */
#include "answer_sheets/editable_sheet.h"

#include "foundation/text.h"
#include "platform/files.h"

#include <algorithm>

namespace quillery::answer_sheets {

namespace {

QString fitted(const QString& text, int width)
{
    return text.leftJustified(width, ' ', /*truncate=*/true);
}

// An ID range of 7 columns with blanks in the last two is zero-filled as a whole, "42" becoming
// "0000042". If those two hold text, the ID is filled to 5 and the text follows it.
QString idText(const EditableSheet& sheet, const ColumnRange& range)
{
    const QString unshown = range.cut(sheet.source).mid(kIdLength);
    if (unshown.trimmed().isEmpty())
        return zeroFilledId(sheet.id, range.width());
    return fitted(zeroFilledId(sheet.id) + unshown, range.width());
}

QString answersText(const EditableSheet& sheet, const ColumnRange& range)
{
    const int shown = std::min(range.width(), kShownAnswers);
    // Runs to the end of the row, beyond the answer range too. Any such text needs the answers at
    // their full width before it, or it would move to other columns.
    const QString unshown = withoutTrailingBlanks(sheet.source.mid(range.first - 1 + shown));
    if (!unshown.isEmpty() || shown <= kSingleAnswers)
        return fitted(sheet.singleAnswers + sheet.furtherAnswers, shown) + unshown;
    return sheet.singleAnswers + withoutTrailingBlanks(sheet.furtherAnswers).leftJustified(1);
}

} // namespace

bool areEditable(const AnswerColumns& columns)
{
    return columns.id.width() > 0 && columns.answers.width() > 0 && columns.id.last < columns.answers.first;
}

EditableSheet editableSheet(int number, const QString& row, const AnswerColumns& columns)
{
    const QString answers = upperCased(columns.answers.cut(row));
    return {.number = number,
            .id = withoutTrailingBlanks(columns.id.cut(row).left(kIdLength)),
            .singleAnswers = fitted(answers, kSingleAnswers),
            .furtherAnswers = withoutTrailingBlanks(answers.mid(kSingleAnswers, kShownAnswers - kSingleAnswers)),
            .source = row};
}

QString rowOf(const EditableSheet& sheet, const AnswerColumns& columns)
{
    QString start = fitted(sheet.source, columns.answers.first - 1);
    // idText is exactly as wide as the range it replaces, so the gap before the answers keeps its
    // place and content.
    start.replace(columns.id.first - 1, columns.id.width(), idText(sheet, columns.id));
    return start + answersText(sheet, columns.answers);
}

Status replaceKeepingBackup(const TestFile& file, const QStringList& rows)
{
    if (file.exists()) {
        // Takes a three-character ending for granted: "A.Txt" becomes "A.Bak". If the copy fails,
        // the file itself is left as it was.
        const TestFile backup{file.folder, file.name.chopped(3) + "Bak"};
        if (Status copied = copyFile(file.path(), backup.path()); !copied)
            return copied;
    }
    return writeLines(file.path(), rows);
}

} // namespace quillery::answer_sheets
