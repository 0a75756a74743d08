/*
 * Turns marks into the rows of a result table and a map of figures keyed by database column. tTest
 * works on pupils who have both marks and weighs their gains against a critical value. testTScores
 * and yearTScores each make two groups and leave the rest to compare, which scores both on one
 * pooled scale, fills in their mean T-scores and adds the summary rows. Pupils whose marks do not
 * count get no row.
 */
#include "reports/t_scores.h"

#include "foundation/item_statistics.h"
#include "foundation/text.h"
#include "platform/decimals.h"
#include "reports/pupil_lists.h"

#include <array>
#include <cmath>

namespace quillery::reports {

namespace {

constexpr int kTestDecimals = 3;
constexpr int kScoreDecimals = 4;

// pairRows and pairedMarks both filter with this, so the rows and the sums cover the same pupils,
// and the marks are dereferenced only after it.
bool satBothTests(const Row& pupil)
{
    return counts(pupil.integer("PreTest")) && counts(pupil.integer("PostTest"));
}

/// `values` are `CL1` to `CL4`.
void addPupil(Table& table, int group, int number, const Row& pupil, const QVariantList& values, const QString& remark)
{
    // Filled by position, so values must hold exactly four: 3 + 4 + 2 + 2 makes the 11 columns of
    // emptyCalTab.
    table.append(QVariantList{number, xTrim(pupil.text("ID")), fullName(pupil)} + values
                 + QVariantList{0, 0, remark, group});
}

void addSummary(Table& table, const QString& label, std::optional<double> value = {})
{
    Row& row = table.append();
    row.set("Names", label);
    row.set(kGroupColumn, 0);
    if (value)
        row.set("CL3", roundedTo(*value, kScoreDecimals));
}

Table pairRows(const Table& pupils, const PairedMarks& pairs)
{
    Table table = emptyCalTab();
    for (const Row& pupil : pupils) {
        if (!satBothTests(pupil))
            continue;
        const int before = *pupil.integer("PreTest");
        const int after = *pupil.integer("PostTest");
        const int gain = after - before;
        // Pupils who are skipped add no row, so the numbers run without gaps. Marks of 12 and 17
        // give the values 12, 17, 5 and 25.
        addPupil(table, 1, table.size() + 1, pupil, {before, after, gain, gain * gain},
                 nNullTrim(pupil.number("ROOM")) + '-' + nNullTrim(pupil.number("ORDINAL")));
    }
    // The sums belong to group 1 with the pupils above them, not to the summary, which is group 0.
    table.append({{}, {}, "SUM", pairs.before.sum(), pairs.after.sum(), pairs.gains.sum(), pairs.gains.sumOfSquares()})
        .set(kGroupColumn, 1);
    return table;
}

/// One of the two sets of marks that are compared.
struct Group {
    const Table& pupils;
    QString column;
    QString remark;
    QString occasion; ///< How the summary's labels end.

    // Needs pupils and column declared above it, since members are initialised in that order. The
    // table is held by reference and must outlive the group.
    Sample marks = sampleOf(pupils, column);
    double meanT = 0;
};

struct Comparison {
    Table table;
    double change = 0;
    double changePercent = 0;
};

/// Adds the rows of `group`, scored against `pooled`, and returns their mean T-score.
double addScores(Table& table, int groupNumber, const Group& group, const Sample& pooled)
{
    int number = 0;
    double sum = 0;
    for (const Row& pupil : group.pupils) {
        const Mark mark = pupil.integer(group.column);
        if (!counts(mark))
            continue;
        // T follows from Z as it is shown, so that the table can be checked by hand.
        const double z = roundedTo((*mark - pooled.mean()) / pooled.deviation(), kScoreDecimals);
        // With a pooled mean of 10 and a deviation of 3, a mark of 12 gives Z = 0.6667 and T =
        // 56.667, not the 56.6667 of an unrounded Z.
        const double t = roundedTo(50 + 10 * z, kScoreDecimals);
        addPupil(table, groupNumber, ++number, pupil, {*mark, z, t, 0}, group.remark);
        sum += t;
    }
    // compare has asked for two marks in each group, so number is not 0 as long as sampleOf takes
    // the same marks as counts.
    return sum / number;
}

/// Also gives each group its mean T-score.
std::optional<Comparison> compare(Group& first, Group& second)
{
    // One scale for both groups: scored against its own mean, each group would average about 50
    // and no change could be seen.
    const Sample pooled = first.marks + second.marks;
    // A variance of 0 would mean dividing by a deviation of 0 in addScores.
    if (first.marks.size() < 2 || second.marks.size() < 2 || pooled.variance() == 0)
        return std::nullopt;

    Table table = emptyCalTab();
    first.meanT = addScores(table, 1, first, pooled);
    second.meanT = addScores(table, 2, second, pooled);
    // Two equal means must not come out as a fall by a rounding error.
    const double change = roundedTo(second.meanT - first.meanT, 9);
    // Relative to the first group: from 48 to 51 the change is 3, which is 6.25 percent of 48.
    const double changePercent = percentOf(change, first.meanT);

    const QString meanT = "คะแนนทีเฉลี่ยของผลสัมฤทธิ์ทางการเรียน";
    const std::array groups{&first, &second};
    for (const Group* group : groups)
        addSummary(table, "คะแนนเฉลี่ยของผลสัมฤทธิ์ทางการเรียน" + group->occasion, group->marks.mean());
    for (const Group* group : groups)
        addSummary(table, "ค่าเบี่ยงเบนมาตรฐานของผลสัมฤทธิ์ทางการเรียน" + group->occasion, group->marks.deviation());
    for (const Group* group : groups)
        addSummary(table, meanT + group->occasion, group->meanT);
    // No change at all is worded as a rise. A fall has its own wording and still shows its minus
    // sign.
    const QString direction = change >= 0 ? "ที่เพิ่มขึ้น" : "ที่ลดลง";
    addSummary(table, meanT + direction, change);
    addSummary(table, meanT + direction + "ร้อยละ", changePercent);
    return Comparison{table, change, changePercent};
}

QVariantMap figuresOf(std::initializer_list<std::pair<QString, double>> values, int decimals)
{
    QVariantMap figures;
    for (const auto& [column, value] : values)
        figures[column] = roundedTo(value, decimals);
    return figures;
}

} // namespace

PairedMarks pairedMarks(const Table& pupils)
{
    // The three samples grow together, so the size of gains is the number of pairs.
    PairedMarks pairs;
    for (const Row& pupil : pupils) {
        if (!satBothTests(pupil))
            continue;
        pairs.before.add(*pupil.integer("PreTest"));
        pairs.after.add(*pupil.integer("PostTest"));
        pairs.gains.add(*pupil.integer("PostTest") - *pupil.integer("PreTest"));
    }
    return pairs;
}

Table emptyCalTab()
{
    return Table({"NO", "ID", "Names", "CL1", "CL2", "CL3", "CL4", "CL5", "CL6", "Remark", kGroupColumn});
}

Calculation tTest(const Table& pupils)
{
    const PairedMarks pairs = pairedMarks(pupils);
    const int count = pairs.gains.size();
    // With one pair or none both means become 0, which also keeps the figures empty further down.
    const double meanBefore = count > 1 ? pairs.before.mean() : 0;
    const double meanAfter = count > 1 ? pairs.after.mean() : 0;
    // t is the mean gain over s / √n, rearranged to the sum of the gains over √(n·s²). Gains of 1,
    // 2 and 3 with a variance of 1 give 6 / √3 = 3.464.
    const double spread = count * pairs.gains.variance();
    const double t = spread == 0 ? 0 : static_cast<double>(pairs.gains.sum()) / std::sqrt(spread);
    const double critical = t_distribution(count - 1);

    // Only a rise is tested, so a clear fall also reads as not higher.
    QString conclusion =
        t > critical ? "ผลสัมฤทธิ์ทางการเรียนหลังเรียนสูงกว่าก่อนเรียน" : "ผลสัมฤทธิ์ทางการเรียนหลังเรียนไม่สูงกว่าก่อนเรียน";
    // Equal gains for all pupils leave no spread to divide by; t is then a mere 0, and the
    // conclusion says that it cannot be worked out.
    if (count > 1 && spread == 0)
        conclusion = "ไม่สามารถคำนวณค่า T-Test ได้";

    Calculation result{pairRows(pupils, pairs)};
    const auto shown = [](double value) { return withDecimals(value, kTestDecimals); };
    addSummary(result.CalTab,
               "ค่าเฉลี่ยเลขคณิต  PreTest=" + withDecimals(meanBefore, 2) + "  PostTest=" + withDecimals(meanAfter, 2));
    addSummary(result.CalTab, "ค่าเบี่ยงเบนมาตรฐาน PreTest=" + shown(pairs.before.deviation())
                                  + "  PostTest=" + shown(pairs.after.deviation()));
    addSummary(result.CalTab, "T-TEST = " + shown(t));
    addSummary(result.CalTab, "T-DISTRIBUTION = " + shown(critical) + "  Alpha = 0.05");
    addSummary(result.CalTab, "สรุป " + conclusion);

    if (meanBefore != 0 || meanAfter != 0) {
        result.figures = figuresOf({{"SDPreTest", pairs.before.deviation()},
                                    {"SDPostTest", pairs.after.deviation()},
                                    {"T_Test", t},
                                    {"T_Distribution", critical}},
                                   kTestDecimals);
        result.figures["T_Comment"] = conclusion;
    }
    return result;
}

std::optional<Calculation> testTScores(const Table& pupils)
{
    Group before{pupils, "PreTest", "PreTest", "ก่อนเรียน"};
    Group after{pupils, "PostTest", "PostTest", "หลังเรียน"};
    // A test in which everybody has 0 was not held.
    if (before.marks.sum() == 0 || after.marks.sum() == 0)
        return std::nullopt;
    // Fills meanT of both groups through references, so it has to run before the figures are put
    // together.
    const auto comparison = compare(before, after);
    if (!comparison)
        return std::nullopt;
    return Calculation{comparison->table, figuresOf({{"SDPreTest", before.marks.deviation()},
                                                     {"SDPostTest", after.marks.deviation()},
                                                     {"PreTScore", before.meanT},
                                                     {"PostTScore", after.meanT},
                                                     {"TScoreChange", comparison->change},
                                                     {"TScorePChange", comparison->changePercent}},
                                                    kScoreDecimals)};
}

std::optional<Calculation> yearTScores(const YearMarks& earlier, const YearMarks& present)
{
    const QString occasion = "ปลายภาคเรียนปีการศึกษา ";
    Group then{earlier.pupils, "nMark", earlier.schoolYear, occasion + earlier.schoolYear};
    Group now{present.pupils, "nMark", present.schoolYear, occasion + present.schoolYear};
    const auto comparison = compare(then, now);
    if (!comparison)
        return std::nullopt;
    QVariantMap figures = figuresOf({{"oMean", then.marks.mean()},
                                     {"nMean", now.marks.mean()},
                                     {"oSD", then.marks.deviation()},
                                     {"nSD", now.marks.deviation()},
                                     {"oTScore", then.meanT},
                                     {"nTScore", now.meanT},
                                     {"nTScoreChange", comparison->change},
                                     {"nTScorePChange", comparison->changePercent}},
                                    kScoreDecimals);
    // Whole numbers, kept out of figuresOf, which would store them as doubles. They count the
    // marks in each sample.
    figures.insert({{"oStudents", then.marks.size()}, {"nStudents", now.marks.size()}});
    return Calculation{comparison->table, figures};
}

} // namespace quillery::reports
