/*
 * Scores the pupils' rows, ranks them, and works out for each item how hard it is and how well it
 * tells strong pupils from weak ones. `analyse` runs the steps in a fixed order: the counting of
 * answers reads the groups that the ranking sets, and the judging reads those counts. Indices stay
 * whole hundredths until they go into a comment or a label.
 */
#include "answer_sheets/item_analysis.h"

#include "foundation/item_statistics.h"
#include "foundation/marks.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quillery::answer_sheets {

namespace {

constexpr int kOtherOption = kOptionCount;
constexpr Hundredths kLeastDistractorShare = 5;
constexpr Hundredths kHardestUsable = 20;
constexpr Hundredths kEasiestUsable = 80;
constexpr Hundredths kLeastDiscrimination = 20;

/// 0 when there is nothing to divide by.
Hundredths ratio(qint64 part, qint64 whole)
{
    // 12 of 20 gives 1200 / 20 = 60, which stands for 0.60.
    return whole > 0 ? static_cast<Hundredths>(roundedRatio(100 * part, whole)) : 0;
}

/// Counted from 0. All three ways of writing the options are taken together.
int optionOf(QChar answer)
{
    static const QString characters =
        optionCharacters(ChoiceType::Digits) + optionCharacters(ChoiceType::Thai) + optionCharacters(ChoiceType::Latin);
    const qsizetype index = characters.indexOf(answer.toUpper());
    // The three sets lie end to end, so the remainder gives the place within a set: index 7
    // becomes 7 % 5 = 2, the third option. This needs each set to have exactly `kOptionCount`
    // characters.
    return index < 0 ? kOtherOption : static_cast<int>(index % kOptionCount);
}

void describeMarks(Analysis& analysis)
{
    const qint64 count = std::ssize(analysis.sheets);
    qint64 sum = 0;
    qint64 squares = 0;
    for (const Sheet& sheet : analysis.sheets) {
        sum += sheet.mark;
        squares += qint64(sheet.mark) * sheet.mark;
    }
    analysis.mean = ratio(sum, count);
    // The sample deviation, which divides by count - 1; a single sheet keeps 0. The factor 1e4
    // under the root becomes 100 outside it: marks 4 and 6 give sqrt(1e4 * 4 / 2), about 141, or
    // 1.41.
    if (count > 1)
        analysis.deviation = qRound(std::sqrt(1e4 * double(count * squares - sum * sum) / double(count * (count - 1))));
}

void rankAndGroup(std::vector<Sheet>& sheets, int groupSize)
{
    std::ranges::stable_sort(sheets, std::greater(), &Sheet::mark);
    int rank = 0;
    for (Sheet& sheet : sheets) {
        sheet.rank = ++rank;
        // With 10 sheets and a group size of 2, ranks 1 and 2 are upper, 9 and 10 lower. With a
        // group size of 0 everybody stays in neither group.
        if (rank <= groupSize)
            sheet.group = Group::Upper;
        else if (rank > std::ssize(sheets) - groupSize)
            sheet.group = Group::Lower;
    }
}

void countAnswers(ItemResult& result, qsizetype item, std::span<const Sheet> sheets)
{
    for (const Sheet& sheet : sheets) {
        if (sheet.group == Group::Neither)
            continue;
        // A row that ends before this item counts as another answer, so each grouped sheet adds
        // one to exactly one option.
        OptionResult& option =
            result.options[item < sheet.answers.size() ? optionOf(sheet.answers[item]) : kOtherOption];
        ++(sheet.group == Group::Upper ? option.upper : option.lower);
    }
}

/// The keyed option should draw the upper group, a distractor the lower.
void judgeOption(OptionResult& option, bool keyed, int groupSize)
{
    // Both groups together hold twice the group size. For a keyed option chosen by 8 upper and 4
    // lower pupils in groups of 10, the share is 60 and the discrimination 40.
    option.share = ratio(option.upper + option.lower, 2 * groupSize);
    option.discrimination = ratio(keyed ? option.upper - option.lower : option.lower - option.upper, groupSize);
    if (keyed) {
        option.usable = kHardestUsable <= option.share && option.share <= kEasiestUsable
                        && option.discrimination >= kLeastDiscrimination;
    } else {
        // A distractor that draws both groups equally has a discrimination of 0 and fails.
        option.usable = option.share >= kLeastDistractorShare && option.discrimination > 0;
    }
    option.judgement = QString(keyed ? "[/] " : "[X] ") + (option.usable ? "ใช้ได้" : "ใช้ไม่ได้");
}

void judgeItem(ItemResult& result, int groupSize)
{
    const int keyed = optionOf(result.key);
    for (int option = 0; option < kOptionCount; ++option)
        judgeOption(result.options[option], option == keyed, groupSize);

    // A key that names no option lands on the unjudged one, and so gives zeros.
    const OptionResult& right = result.options[keyed];
    result.difficulty = right.share;
    result.discrimination = right.discrimination;
    result.usable = right.usable;
    result.comment = DifficultDiscrimination(toDecimal(result.difficulty), toDecimal(result.discrimination));
}

} // namespace

Analysis analyse(QStringList rows, const TestSettings& test)
{
    // The key row must go before scoring, or it would be ranked as a pupil and enlarge the groups.
    rows.removeIf([&test](const QString& row) { return test.columns.id.cut(row).startsWith(kKeyRowId); });
    Analysis analysis{.sheets = scoreRows(rows, test)};
    describeMarks(analysis);
    // The division rounds down: 30 rows at 27 percent give 810 / 100 = 8 pupils in each group.
    const int groupSize = static_cast<int>(rows.size()) * percentOf(test.groupType) / 100;
    rankAndGroup(analysis.sheets, groupSize);

    const QString keys = itemKeys(test);
    Hundredths difficulties = 0;
    for (qsizetype item = 0; item < keys.size(); ++item) {
        ItemResult& result = analysis.items.emplace_back(ItemResult{.key = keys[item]});
        // The item stays in the list, so that places still match item numbers, but it counts as
        // neither good nor bad.
        if (isVoid(result.key) || isFree(result.key))
            continue;
        countAnswers(result, item, analysis.sheets);
        judgeItem(result, groupSize);
        ++(result.usable ? analysis.goodItems : analysis.badItems);
        difficulties += result.difficulty;
    }
    // Items at 60 and 40 beside two void ones give 100 / 4 = 25.
    analysis.difficulty = static_cast<Hundredths>(roundedRatio(difficulties, test.itemCount));
    analysis.difficultyLabel = DifficultMean(toDecimal(difficulties) / test.itemCount);
    return analysis;
}

} // namespace quillery::answer_sheets
