/*
 * Turns screening scores into band labels, and labels into the numbers of tally columns. An SDQ
 * score is looked up in a table of cut-offs chosen by respondent and scale; the resulting labels
 * can then be merged into the worst one or counted by `SDQMEANCase`. An EQ score is held against a
 * norm range instead, and `EQMEANCase` numbers the label that `EQMEANITEM` gives. Input outside
 * the tables gives `kNone` or 0.
 */
#include "foundation/screening_bands.h"

#include <QStringList>

namespace quillery {

namespace {

constexpr int kStrengthScale = 5;
constexpr int kTotalScale = 6;

/// The highest score of each band. The next begins one above, so a fraction between them has no band.
struct CutOffs {
    int normal;
    int atRisk;
    int problem;
};

// The total, then scales 1 to 4.
constexpr CutOffs kPupilCutOffs[] = {{16, 18, 40}, {5, 6, 10}, {4, 5, 10}, {5, 6, 10}, {3, 4, 10}};
constexpr CutOffs kAdultCutOffs[] = {{15, 17, 40}, {3, 4, 10}, {3, 4, 10}, {5, 6, 10}, {5, 6, 10}};

struct Norm {
    int from;
    int to;
};

constexpr Norm kWholeEqNorm{140, 170};
// For each side its total, then items 1 to 3.
constexpr Norm kEqNorms[3][4] = {
    {{48, 58}, {13, 17}, {16, 20}, {16, 22}},
    {{40, 55}, {14, 20}, {13, 19}, {14, 20}},
    {{40, 55}, {9, 13}, {16, 22}, {15, 21}},
};

QString bandOf(double score, std::initializer_list<std::pair<int, QString>> highestScores)
{
    int lowest = 0;
    for (const auto& [highest, label] : highestScores) {
        // A pupil's total of 17 misses 0 to 16, `lowest` becomes 17, and 17 to 18 matches: at
        // risk. Negative scores, 16.5 and 41 match nothing and fall through to `kNone`.
        if (lowest <= score && score <= highest)
            return label;
        lowest = highest + 1;
    }
    return band::kNone;
}

QString worstOf(QStringList labels)
{
    for (QString& label : labels)
        label = label.trimmed();
    // The order decides: a problem outranks a risk, and either outranks a missing band. Normal
    // with "-" gives "-", because not every label is normal.
    for (const QString& worst : {band::kProblem, band::kAtRisk}) {
        if (labels.contains(worst))
            return worst;
    }
    return labels.count(band::kNormal) == labels.size() ? band::kNormal : band::kNone;
}

} // namespace

QString SDQMean(int respondent, int scale, double score)
{
    if (respondent < 1 || respondent > 3 || scale < 0 || scale > kTotalScale)
        return band::kNone;
    if (scale == kStrengthScale)
        return bandOf(score, {{3, band::kNoStrength}, {10, band::kStrength}});
    // Scale 5 has returned above and 6 becomes row 0, so the index stays within the five rows.
    const CutOffs& highest = (respondent == 1 ? kPupilCutOffs : kAdultCutOffs)[scale == kTotalScale ? 0 : scale];
    return bandOf(
        score, {{highest.normal, band::kNormal}, {highest.atRisk, band::kAtRisk}, {highest.problem, band::kProblem}});
}

QString SDQMean3(const QString& first, const QString& second, const QString& third)
{
    return worstOf({first, second, third});
}

QString SDQMean4(const QString& first, const QString& second, const QString& third, const QString& fourth)
{
    return worstOf({first, second, third, fourth});
}

int SDQMEANCase(const QString& label)
{
    const QString text = label.trimmed();
    if (text == band::kNormal || text == band::kStrength)
        return 1;
    if (text == band::kAtRisk || text == band::kNoStrength)
        return 2;
    return text == band::kProblem ? 3 : 0;
}

QString EQMEANITEM(int side, int item, std::optional<double> score)
{
    const bool hasNorm = side == 0 || (side >= 1 && side <= 3 && item >= 0 && item <= 3);
    // A null score counts as 0 here, so the dereferences below are reached only with a value.
    if (!hasNorm || score.value_or(0) == 0)
        return band::kNone;
    const Norm& norm = side == 0 ? kWholeEqNorm : kEqNorms[side - 1][item];
    // Both ends of the norm are normal. For side 2, item 1 the range is 14 to 20: 13 is below, 21
    // above.
    if (*score < norm.from)
        return band::kBelowNormal;
    return *score > norm.to ? band::kAboveNormal : band::kNormal;
}

int EQMEANCase(int side, int item, std::optional<double> score)
{
    // The position in this list is the column number, so its order must stay.
    const QStringList columns{band::kNone, band::kBelowNormal, band::kNormal, band::kAboveNormal};
    return static_cast<int>(columns.indexOf(EQMEANITEM(side, item, score)));
}

} // namespace quillery
