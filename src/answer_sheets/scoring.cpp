/*
 * Turns the rows of an answer file into sheets with marks. The key is first brought to one
 * character for each item, then each row's answers are compared with it by position, and the
 * number of right items is scaled to the full mark.
 */
#include "answer_sheets/scoring.h"

#include "foundation/marks.h"

namespace quillery::answer_sheets {

namespace {

int rightItems(const QString& answers, const QString& keys)
{
    int right = 0;
    for (qsizetype item = 0; item < keys.size(); ++item) {
        const QChar key = keys[item];
        const bool matches = item < answers.size() && answers[item].toUpper() == key;
        // A free item counts even where the answer is missing. A blank key matches nobody, not
        // even a blank answer.
        right += isFree(key) || (matches && key != ' ' && !isVoid(key));
    }
    return right;
}

} // namespace

int percentOf(GroupType type)
{
    // Any other value, such as a 0 read from a table, counts as 27 percent.
    return type == GroupType::Percent50 ? 50 : type == GroupType::Percent33 ? 33 : 27;
}

QString itemKeys(const TestSettings& test)
{
    // A key "ab" for four items becomes "AB" and two blanks; a longer one is cut.
    return upperCased(test.key).leftJustified(test.itemCount, ' ', /*truncate=*/true);
}

bool isVoid(QChar key)
{
    return key == '0' || key == 'X';
}

bool isFree(QChar key)
{
    return key == '9' || key == 'Y';
}

std::vector<Sheet> scoreRows(const QStringList& rows, const TestSettings& test)
{
    const QString keys = itemKeys(test);
    std::vector<Sheet> sheets;
    sheets.reserve(rows.size());
    for (const QString& row : rows) {
        const QString answers = test.columns.answers.cut(row).left(kMostItems);
        // 30 right items of 40 with a full mark of 20 give 600 / 40 = 15.
        const qint64 mark = roundedRatio(qint64(rightItems(answers, keys)) * test.fullMark, test.itemCount);
        sheets.push_back(
            {static_cast<int>(sheets.size()) + 1, test.columns.id.cut(row), answers, static_cast<int>(mark)});
    }
    return sheets;
}

} // namespace quillery::answer_sheets
