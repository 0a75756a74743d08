/*
 * Counts pupils by grade for reports and charts, and works out the figures of their total marks.
 * coverCounters gives named counters with percentages, gradeTally gives one row per grade, and
 * chartText turns such a tally into tab-separated text. Grades are trimmed before they are
 * compared.
 */
#include "reports/tallies.h"

#include "foundation/text.h"
#include "reports/mark_statistics.h"

#include <algorithm>

namespace quillery::reports {

namespace {

struct Counter {
    QString name;
    QString code;
};

const QList<Counter> kGradeCounters{{"g0", "0"},  {"g1", "1"},    {"g15", "1.5"}, {"g2", "2"}, {"g25", "2.5"},
                                    {"g3", "3"},  {"g35", "3.5"}, {"g4", "4"},    {"g5", "ร"}, {"g6", "ผ"},
                                    {"g7", "มผ"}, {"g8", "มส"},   {"g9", "มก"},   {"gx", ""}};

QList<Counter> levelCounters(const QString& letter)
{
    // For "q" the names are qx, q0, q1, q2 and q3; qx counts the pupils whose level is empty.
    QList<Counter> counters{{letter + 'x', ""}};
    for (const QString level : {"0", "1", "2", "3"})
        counters << Counter{letter + level, level};
    return counters;
}

void count(QVariantMap& variables, const Table& pupils, const QString& column, const QList<Counter>& counters)
{
    // Counted in one pass, then looked up. A code with no counter appears nowhere, but its pupils
    // still belong to the total behind the percentages.
    QHash<QString, int> byCode;
    for (const Row& pupil : pupils)
        ++byCode[xTrim(pupil.text(column))];
    for (const auto& [name, code] : counters) {
        variables[name] = byCode.value(code);
        variables[name + "Percent"] = percentOf(byCode.value(code), pupils.size());
    }
}

} // namespace

QVariantMap coverCounters(const Table& pupils)
{
    QVariantMap counters{{"gn", pupils.size()}};
    count(counters, pupils, "Grade", kGradeCounters);
    count(counters, pupils, "QGrade", levelCounters("q"));
    count(counters, pupils, "LGrade", levelCounters("l"));
    return counters;
}

Table gradeTally(const Table& grades, const Table& pupils)
{
    Table tally({"Grade", "Description", "mLower", "aLower", "mUpper", "aUpper"});
    // Five values for six columns: aUpper waits for the last loop, when the counts are complete.
    for (const Row& grade : grades)
        tally.append({xTrim(grade.text("Grade")), grade.value("Description"), 0, 0, 0});
    // Must stay the last row, since the search below falls back on it.
    tally.append({"X", "ยังไม่มีผลการเรียน หรืออื่น ๆ", 0, 0, 0});

    for (const Row& pupil : pupils) {
        const QString grade = xTrim(pupil.text("Grade"));
        // The search ends on the last row, which takes what no other does.
        Row& row = *std::find_if(tally.begin(), tally.end() - 1,
                                 [&](const Row& candidate) { return candidate.text("Grade") == grade; });
        // Each pupil counts once by sex and once in mUpper, so mUpper is the sum of mLower and
        // aLower.
        for (const QString counter : {pupil.integer("SEX") == 1 ? "mLower" : "aLower", "mUpper"})
            row.set(counter, row.value(counter).toInt() + 1);
    }
    for (Row& row : tally)
        row.set("aUpper", percentOf(row.value("mUpper").toInt(), pupils.size()));
    return tally;
}

QString chartText(const Table& tally, const QString& subjectCode)
{
    QStringList grades{"ระดับคะแนน"};
    QStringList counts{subjectCode};
    // Both lists grow by one per row, so a grade and its count share a position in the two lines.
    for (const Row& row : tally) {
        grades << row.text("Grade");
        counts << row.text("mUpper");
    }
    return grades.join('\t') + "\r\n" + counts.join('\t') + "\r\n";
}

QVariantMap totalMarkFigures(const Table& pupils)
{
    const Sample totals = sampleOf(pupils, "TotalMark");
    // nStud counts all pupils, nn only the marks in the sample. CV is the deviation as a
    // percentage of the mean.
    return {{"nStud", pupils.size()},   {"nn", totals.size()},
            {"nMin", totals.lowest()},  {"nMax", totals.highest()},
            {"nMean", totals.mean()},   {"SD2", totals.variance()},
            {"SD", totals.deviation()}, {"CV", percentOf(totals.deviation(), totals.mean())}};
}

} // namespace quillery::reports
