/*
 * Turns totals into grades by looking them up in a table of bands, and boils several ratings down
 * to one level. `gradeFor` picks the lookup by subject type; both lookups end in `firstGrade` and
 * differ only in the test that says which bands count. `Mode51` stands apart and uses no bands.
 */
#include "foundation/grades.h"

#include "foundation/text.h"

#include <algorithm>

namespace quillery {

namespace {

constexpr int kMostRatings = 30;

bool holds(const GradeBand& band, double total)
{
    return band.mLower && band.mUpper && *band.mLower <= total && total <= *band.mUpper;
}

QString firstGrade(const GradeTable& bands, std::optional<double> total, bool (*counts)(const QString& grade))
{
    if (!total)
        return {};
    // Absence is stored as -1, so it is caught before the bands are searched.
    if (*total == kAbsent)
        return kGradeWaiting;
    for (const GradeBand& band : bands) {
        if (holds(band, *total) && counts(band.grade.trimmed()))
            return xTrim(band.grade);
    }
    return {};
}

} // namespace

QString ReCalGrade1(const GradeTable& atabgrade, std::optional<double> total)
{
    return firstGrade(atabgrade, total, [](const QString&) { return true; });
}

QString ReCalGrade9(const GradeTable& atabgrade, std::optional<double> total)
{
    return firstGrade(atabgrade, total,
                      [](const QString& grade) { return grade == kGradePass || grade == kGradeNotPass; });
}

bool isActivity(const QString& subjectType)
{
    return subjectType.startsWith('9');
}

QString gradeFor(const GradeTable& atabgrade, const QString& subjectType, std::optional<double> total)
{
    return isActivity(subjectType) ? ReCalGrade9(atabgrade, total) : ReCalGrade1(atabgrade, total);
}

QString Mode51(const QStringList& ratings)
{
    if (ratings.size() > kMostRatings)
        return {};
    const auto countOf = [&](QChar level) {
        return std::ranges::count_if(
            ratings, [&](const QString& rating) { return rating.startsWith(level, Qt::CaseInsensitive); });
    };
    if (countOf('0') > 0)
        return "0";

    QString commonest;
    qsizetype highestCount = 0;
    qsizetype known = countOf('X');
    // Going down from 3 with a strict comparison gives ties to the higher level: in 3, 2, 2, 3, X
    // the two 2s do not replace the two 3s.
    for (const QChar level : {'3', '2', '1'}) {
        const qsizetype count = countOf(level);
        known += count;
        if (count > highestCount) {
            highestCount = count;
            commonest = level;
        }
    }
    // A blank or unknown rating leaves `known` short of the size. Ratings that are all X pass this
    // test, yet the level is still empty.
    return known == ratings.size() ? commonest : QString();
}

} // namespace quillery
