/*
 * Scores the questionnaire from plain answers, with no form or database involved. SdqKey turns the
 * record's rows into a scale and points for each item. scoreSdq then runs scoreOf for each
 * respondent and merges the three scores by combineByMode or combineByMean. The rows stay in the
 * key because the Mean method also looks up its bands there.
 */
#include "screening/sdq_rules.h"

#include "foundation/screening_bands.h"
#include "foundation/text.h"

#include <algorithm>

namespace quillery::screening {

namespace {

// Matches by prefix and takes the first hit, so the order of the rows matters if two codes begin
// alike. The pointer leads into the table and is valid only as long as the table is; it is null
// when no row fits.
const Row* rowCoded(const Table& tabqsdq, const QString& code)
{
    for (const Row& row : tabqsdq) {
        if (row.text("xSDQ").startsWith(code))
            return &row;
    }
    return nullptr;
}

// An item with points {0, 1, 2, 0} and answer 3 adds 2 to its scale, and 2 to the total unless it
// belongs to the strength scale. Unanswered items (0), answers above the limit and items without a
// scale add nothing.
PerScale<int> sumsOf(const SdqAnswers& answers, int highestAnswer, const SdqKey& key)
{
    PerScale<int> sums{};
    for (int item = 0; item < kSdqItemCount; ++item) {
        const int answer = answers.items[item];
        const auto& [scale, points] = key.items[item];
        if (scale < 0 || answer < 1 || answer > highestAnswer)
            continue;
        sums[scale] += points[answer - 1];
        if (scale != kStrengthScale)
            sums[kTotalScale] += points[answer - 1];
    }
    return sums;
}

// Question 3 and the parts of question 4 count: answer 3 gives 1 point, answer 4 gives 2, lower
// ones none. Five questions make at most 10 points, or 6 for a teacher, who is asked three of
// them. A first answer of kNoDifficulties gives 0 even if later answers are still filled in.
int impactOf(Respondent respondent, const SdqAnswers& answers)
{
    if (answers.impact[0] == kNoDifficulties)
        return 0;
    int score = 0;
    for (int question = 0; question < kImpactCount; ++question) {
        const bool counts = kImpactQuestions[question] == "3" || kImpactQuestions[question].startsWith('4');
        const int answer = answers.impact[question];
        if (counts && isAsked(respondent, question) && (answer == 3 || answer == 4))
            score += answer - 2;
    }
    return score;
}

// Under Mode, scores of 1 and 2 are at risk and 3 or more a problem; Mean gives one joint label to
// anything above 0.
QString impactBandOf(SdqMethod method, int score)
{
    if (score == 0)
        return band::kNormal;
    if (method == SdqMethod::Mean)
        return band::kAtRisk + '/' + band::kProblem;
    return score < 3 ? band::kAtRisk : band::kProblem;
}

/// A band row holds "first-second": the first label for the sums in its range, the second for all others.
QString bandFromRow(const Table& tabqsdq, const QString& letter, int scale, int sum)
{
    // The code is the letter and the scale counted from 1, or Q for the total: scale 2 of the
    // pupil is "S3", the total of all three respondents "XQ".
    const Row* row = rowCoded(tabqsdq, letter + (scale == kTotalScale ? QString("Q") : QString::number(scale + 1)));
    if (!row)
        return {};
    const QString labels = row->text("RemQuality");
    const qsizetype dash = labels.indexOf('-');
    const bool inRange = row->number("ChkSDQ1").value_or(0) <= sum && sum <= row->number("ChkSDQ2").value_or(0);
    // Both limits belong to the range: with 0 and 5, "a-b" gives "a" for a sum of 5 and "b" for 6.
    // Without a dash the first label is empty and the second is the whole text.
    return (inRange ? labels.first(std::max<qsizetype>(dash, 0)) : labels.sliced(dash + 1)).trimmed();
}

SdqScore scoreOf(SdqMethod method, Respondent respondent, const SdqAnswers& answers, const SdqKey& key)
{
    // Indexed by Respondent, so the teacher uses set 3 and the parent set 2.
    constexpr PerRespondent<int> kCutOffSets{1, 3, 2};
    const bool byMode = method == SdqMethod::Mode;
    SdqScore score{.sums = sumsOf(answers, byMode ? 4 : 3, key), .impact = impactOf(respondent, answers)};
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        score.bands[scale] = byMode ? SDQMean(kCutOffSets[respondent], scale + 1, score.sums[scale])
                                    : bandFromRow(key.tabqsdq, letterOf(respondent), scale, score.sums[scale]);
    }
    score.impactBand = impactBandOf(method, score.impact);
    return score;
}

void combineByMode(SdqResult& result)
{
    const auto& [self, teacher, parent] = result.scores;
    PerScale<QString>& bands = result.bands;
    for (int scale = 0; scale < kStrengthScale; ++scale)
        bands[scale] = SDQMean3(self.bands[scale], teacher.bands[scale], parent.bands[scale]);
    // The total is banded from the four combined bands just set, not from the respondents' own
    // totals, so the loop above has to run first.
    bands[kTotalScale] = SDQMean4(bands[0], bands[1], bands[2], bands[3]);

    const QStringList strengths{self.bands[kStrengthScale], teacher.bands[kStrengthScale],
                                parent.bands[kStrengthScale]};
    // One respondent who sees no strength outweighs the others; kNone remains when neither label
    // was given.
    bands[kStrengthScale] = strengths.contains(band::kNoStrength) ? band::kNoStrength
                            : strengths.contains(band::kStrength) ? band::kStrength
                                                                  : band::kNone;
}

void combineByMean(SdqResult& result, const Table& tabqsdq)
{
    // Sums of 4, 5 and 6 on the first scale make 15, which is banded by row "X1".
    PerScale<int> sums{};
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        for (const SdqScore& score : result.scores)
            sums[scale] += score.sums[scale];
        result.bands[scale] = bandFromRow(tabqsdq, "X", scale, sums[scale]);
    }
    result.sums = sums;
}

} // namespace

QString letterOf(Respondent respondent)
{
    return QChar("STA"[respondent]);
}

bool isAsked(Respondent respondent, int impactQuestion)
{
    const QString& number = kImpactQuestions[impactQuestion];
    return respondent != Teacher || (number != "41" && number != "44");
}

PerRespondent<SdqAnswers> withScanned(PerRespondent<SdqAnswers> answers, const AnswerLine& line,
                                      const QList<Respondent>& copies, bool withBack)
{
    // The position runs on across copies, so `copies` must list them as the line does. For Self
    // and Parent with backs, Self takes positions 0 to 32 and Parent starts at 33; without backs
    // Parent starts at 25 and the impact answers stay as they were.
    int position = 0;
    const auto next = [&] { return line.answer(position++); };
    for (const Respondent respondent : copies) {
        std::ranges::generate(answers[respondent].items, next);
        if (withBack)
            std::ranges::generate(answers[respondent].impact, next);
    }
    return answers;
}

// The rows are moved into the member first, and the loop reads them from there. A scale of "1" to
// "5" becomes 0 to 4 and other text -1, the same as an item without a row.
SdqKey::SdqKey(Table rows) : tabqsdq(std::move(rows))
{
    static const QStringList scales{"1", "2", "3", "4", "5"};
    for (int item = 0; item < kSdqItemCount; ++item) {
        const Row* row = rowCoded(tabqsdq, 'Q' + ZStr(item + 1, 2));
        if (!row)
            continue;
        items[item].scale = static_cast<int>(scales.indexOf(row->text("SideSDQ").trimmed()));
        for (int answer = 1; int& points : items[item].points)
            points = row->integer("ChkSDQ" + QString::number(answer++)).value_or(0);
    }
}

SdqResult scoreSdq(SdqMethod method, const PerRespondent<SdqAnswers>& answers, const SdqKey& key)
{
    SdqResult result;
    for (const Respondent respondent : kRespondents)
        result.scores[respondent] = scoreOf(method, respondent, answers[respondent], key);
    if (method == SdqMethod::Mode)
        combineByMode(result);
    else
        combineByMean(result, key.tabqsdq);
    return result;
}

QString sdqHistory(const PerRespondent<SdqAnswers>& answers)
{
    QString history;
    const auto append = [&](const auto& digits) {
        // An answer that is not a single digit is written as 0, so that each one keeps its place
        // in the text.
        for (const int answer : digits)
            history += QChar('0' + (answer >= 0 && answer <= 9 ? answer : 0));
    };
    for (const Respondent respondent : kRespondents) {
        history += letterOf(respondent);
        append(answers[respondent].items);
        append(answers[respondent].impact);
    }
    return history;
}

bool isWarning(SdqMethod method, const QString& band)
{
    return band == band::kAtRisk || band.startsWith("ไม่มี") || (method == SdqMethod::Mode && band == band::kProblem);
}

} // namespace quillery::screening
