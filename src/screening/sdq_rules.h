#pragma once

#include "platform/table.h"
#include "screening/answer_file.h"

#include <array>

// Scoring the Strengths and Difficulties Questionnaire.
namespace quillery::screening {

inline constexpr int kSdqItemCount = 25;
inline constexpr int kImpactCount = 8;

/// The five scales, then the total of the first four.
inline constexpr int kSdqScaleCount = 6;
inline constexpr int kStrengthScale = 4;
inline constexpr int kTotalScale = 5;
template <typename T>
using PerScale = std::array<T, kSdqScaleCount>;

/// In the order of the form's pages. Files and the export put the parent before the teacher.
enum Respondent { Self, Teacher, Parent };
inline constexpr std::array kRespondents{Self, Teacher, Parent};
inline constexpr std::array kRespondentsInFiles{Self, Parent, Teacher};
template <typename T>
using PerRespondent = std::array<T, kRespondents.size()>;

/// "S", "T" or "A", with which the respondent's columns begin.
QString letterOf(Respondent respondent);

/// The numbers of the impact questions on the back of the form, as box and column names end.
inline const QStringList kImpactQuestions{"1", "2", "3", "41", "42", "43", "44", "5"};
/// A teacher is asked about neither home life nor leisure.
bool isAsked(Respondent respondent, int impactQuestion);
/// The answer to the first impact question that makes the others beside the point.
inline constexpr int kNoDifficulties = 1;

/// 0: not answered.
struct SdqAnswers {
    std::array<int, kSdqItemCount> items{};
    std::array<int, kImpactCount> impact{};
};

/// `answers` with those that a scanned line holds: the items of each of `copies`, and `withBack` its impact part.
PerRespondent<SdqAnswers> withScanned(PerRespondent<SdqAnswers> answers, const AnswerLine& line,
                                      const QList<Respondent>& copies, bool withBack);

struct SdqScore {
    PerScale<int> sums{};
    PerScale<QString> bands;
    int impact = 0;
    QString impactBand;
};

struct SdqResult {
    PerRespondent<SdqScore> scores;
    /// Of the three respondents together. Only the Mean method has sums.
    PerScale<QString> bands;
    std::optional<PerScale<int>> sums;
};

/// Mode bands by the fixed cut-offs and takes the worst of the three; Mean bands by the record's rows and adds up.
enum class SdqMethod { Mode, Mean };

/// How the record scores the questionnaire.
struct SdqKey {
    explicit SdqKey(Table rows = Table());

    struct Item {
        int scale = -1;              ///< -1: it counts nowhere.
        std::array<int, 4> points{}; ///< For the answers 1 to 4.
    };
    std::array<Item, kSdqItemCount> items;
    Table tabqsdq; ///< It also holds the bands of the Mean method.
};

SdqResult scoreSdq(SdqMethod method, const PerRespondent<SdqAnswers>& answers, const SdqKey& key);

/// Each respondent's letter and 33 digits.
QString sdqHistory(const PerRespondent<SdqAnswers>& answers);

/// Whether a band is one to draw the teacher's eye to.
bool isWarning(SdqMethod method, const QString& band);

} // namespace quillery::screening
