/*
 * Lays out the rating columns of both pages once and derives levels from them. A column's position
 * in that layout is also the index of its value in a pupil's row, so the two must never differ in
 * order. The subject's row decides which characteristics count, and `Mode51` turns the collected
 * ratings into a level.
 */
#include "ratings/characteristics.h"

#include "foundation/grades.h"

namespace quillery::ratings {

namespace {

using Kind = QualityColumn::Kind;

std::array<std::vector<QualityColumn>, kPageCount> makePages()
{
    std::array<std::vector<QualityColumn>, kPageCount> pages;
    for (int number = 1; number <= kCharacteristicCount; ++number) {
        // Integer division splits the eight evenly: 4 gives 3 * 2 / 8 = 0, and 5 gives 4 * 2 / 8 =
        // 1.
        std::vector<QualityColumn>& page = pages[(number - 1) * kPageCount / kCharacteristicCount];
        for (int item = 1; item <= kSubItemCounts[number - 1]; ++item) {
            page.push_back({Kind::SubItem, number, QString("qm%1_%2").arg(number).arg(item),
                            QString("%1.%2").arg(number).arg(item)});
        }
        page.push_back({Kind::Level, number, QString("QM%1").arg(number), QString("[%1]").arg(number)});
    }
    pages.back().push_back({Kind::Overall, 0, "QGrade", "[Q]"});
    return pages;
}

} // namespace

const std::vector<QualityColumn>& qualityColumns(int page)
{
    static const auto pages = makePages();
    return pages.at(page);
}

bool isAssessed(const Row& subject, int characteristic)
{
    return subject.integer("QS" + QString::number(characteristic)) == 1;
}

bool isOpen(const Row& subject, const QualityColumn& column)
{
    // The flag is tested first, so the full mark of an unassessed characteristic is not even
    // looked up. A null full mark counts as 0 and closes the column.
    return column.kind == Kind::Overall
           || (isAssessed(subject, column.characteristic) && subject.number(column.name).value_or(0) > 0);
}

QString characteristicLevel(const PupilRow& row, int page, int characteristic)
{
    const std::vector<QualityColumn>& columns = qualityColumns(page);
    QStringList subItems;
    for (int index = 0; index < std::ssize(columns); ++index) {
        if (columns[index].kind == Kind::SubItem && columns[index].characteristic == characteristic)
            subItems << row.valueToSave(index).text();
    }
    return Mode51(subItems);
}

QString overallLevel(const QualityRows& rows, const Row& subject)
{
    QStringList levels;
    for (int page = 0; page < kPageCount; ++page) {
        const std::vector<QualityColumn>& columns = qualityColumns(page);
        for (int index = 0; index < std::ssize(columns); ++index) {
            // Tests the flag and not `isOpen`, so a level without a full mark still counts.
            if (columns[index].kind == Kind::Level && isAssessed(subject, columns[index].characteristic))
                levels << rows[page]->valueToSave(index).text();
        }
    }
    return Mode51(levels);
}

} // namespace quillery::ratings
