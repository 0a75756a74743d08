/*
 * Builds the column names of the assessment scheme and reads marks from rows by them. Results keep
 * the order of the columns given, so marks and full marks read with the same list line up index by
 * index, as `scaledMark` needs.
 */
#include "foundation/parts.h"

#include "foundation/text.h"

namespace quillery {

QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << prefix + QString::number(number);
    return names;
}

QString unitColumn(int unit)
{
    return "UM" + ZStr(unit, 2);
}

QStringList unitColumns()
{
    QStringList columns;
    for (int unit = 1; unit <= kUnitCount; ++unit)
        columns << unitColumn(unit);
    return columns;
}

QStringList subPartColumns(const QString& partColumn)
{
    QStringList columns;
    for (int subPart = 1; subPart <= kSubPartCount; ++subPart)
        columns << partColumn + '_' + QString::number(subPart);
    return columns;
}

std::vector<Mark> marksOf(const Row& pupil, const QStringList& columns)
{
    std::vector<Mark> marks;
    marks.reserve(columns.size());
    for (const QString& column : columns)
        marks.push_back(pupil.integer(column));
    return marks;
}

std::vector<int> fullMarksOf(const Row& subject, const QStringList& columns)
{
    std::vector<int> fullMarks;
    // A null full mark becomes 0, which lets `scaledMark` pass over a blank mark in that column.
    for (const Mark fullMark : marksOf(subject, columns))
        fullMarks.push_back(fullMark.value_or(0));
    return fullMarks;
}

} // namespace quillery
