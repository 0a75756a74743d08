/*
 * Splits, tidies and searches comma-separated lists of codes, and turns a level and year into
 * class names.
 */
#include "subject_register/code_lists.h"

#include "foundation/text.h"

namespace quillery::subject_register {

QStringList codesOf(const QString& list)
{
    QStringList codes;
    for (const QString& piece : list.split(',')) {
        if (!xEmpty(piece))
            codes << piece.trimmed();
    }
    return codes;
}

bool listsCode(const QString& list, const QString& code)
{
    // Whole codes are compared, so `A1` is not found in `A10,A11`.
    return codesOf(xTrim(list)).contains(xTrim(code).trimmed());
}

QString codeList(const QStringList& codes)
{
    // Joining and splitting again drops blank entries, but duplicates stay.
    return codesOf(xTrim(codes.join(','))).join(',');
}

QStringList indicatorClasses(const QString& sLevel, const QString& sYearth)
{
    if (sLevel == "3")
        return {"ม.4-6"};
    const bool primary = sLevel == "1";
    if (!primary && sLevel != "2")
        return {};

    const QString stage = primary ? "ป." : "ม.";
    // Year 0 means the whole stage: level 1 gives `ป.1` to `ป.6`, level 2 `ม.1` to `ม.3`.
    if (sYearth != "0")
        return {stage + sYearth};
    QStringList classes;
    for (int year = 1; year <= (primary ? 6 : 3); ++year)
        classes << stage + QString::number(year);
    return classes;
}

} // namespace quillery::subject_register
