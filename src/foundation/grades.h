#pragma once

#include "foundation/marks.h"

#include <QStringList>

#include <vector>

namespace quillery {

/// The grade of a pupil who missed a test.
inline const QString kGradeWaiting = QStringLiteral("ร");
/// The two grades of activity subjects.
inline const QString kGradePass = QStringLiteral("ผ");
inline const QString kGradeNotPass = QStringLiteral("มผ");

/// One row of `tabgrade`. Both bounds belong to the band; a band with a null bound holds nothing.
struct GradeBand {
    QString grade;
    std::optional<double> weight;
    std::optional<double> mLower;
    std::optional<double> mUpper;
};

/// In the order of the grade codes: where bands overlap, the first wins.
using GradeTable = std::vector<GradeBand>;

/// The grade of `total`; empty when it is not entered or lies in no band. A stored total need not be whole, and one
/// that falls between two bands has no grade.
QString ReCalGrade1(const GradeTable& atabgrade, std::optional<double> total);
/// Likewise among the pass and not-pass bands alone.
QString ReCalGrade9(const GradeTable& atabgrade, std::optional<double> total);

/// Whether `subjectType` is that of a learner-development activity, which is only passed or not.
bool isActivity(const QString& subjectType);
/// The lookup that suits the subject's type.
QString gradeFor(const GradeTable& atabgrade, const QString& subjectType, std::optional<double> total);

/// One level from several ratings: "0" when any is a fail, else empty when any is not rated, else the commonest, the
/// higher on a tie. "X" stands for an item that is not assessed and is passed over.
QString Mode51(const QStringList& ratings);

} // namespace quillery
