#pragma once

#include <QString>

#include <optional>

// What SDQ and EQ scores mean. The cut-offs are fixed here; the record's lookup tables play no part.
namespace quillery {

/// The labels, as they are shown and stored.
namespace band {
inline const QString kNone = QStringLiteral("-");
inline const QString kNormal = QStringLiteral("ปกติ");
inline const QString kAtRisk = QStringLiteral("เสี่ยง");
inline const QString kProblem = QStringLiteral("มีปัญหา");
inline const QString kStrength = QStringLiteral("เป็นจุดแข็ง");
inline const QString kNoStrength = QStringLiteral("ไม่มีจุดแข็ง");
inline const QString kBelowNormal = QStringLiteral("ต่ำกว่าปกติ");
inline const QString kAboveNormal = QStringLiteral("สูงกว่าปกติ");
} // namespace band

/// The band of an SDQ score. Respondent 1 is the pupil, 2 and 3 are the adults. Scales 1 to 4 are difficulties, 5 is
/// the strength, and 6 or 0 is the total of 1 to 4.
QString SDQMean(int respondent, int scale, double score);

/// The worst of the bands; normal only when all are.
QString SDQMean3(const QString& first, const QString& second, const QString& third);
QString SDQMean4(const QString& first, const QString& second, const QString& third, const QString& fourth);

/// The tally column of an SDQ band: 1 normal or a strength, 2 at risk or no strength, 3 a problem, 0 none.
int SDQMEANCase(const QString& label);

/// The band of an EQ score. Item 0 is its side's total, side 0 the whole inventory. Null and 0 are not measured.
QString EQMEANITEM(int side, int item, std::optional<double> score);

/// The tally column of an EQ score: 1 below normal, 2 normal, 3 above, 0 none.
int EQMEANCase(int side, int item, std::optional<double> score);

} // namespace quillery
