/*
 * Defines the columns of the SDQ table and translates between its rows and SdqAnswers and
 * SdqResult. columnsLettered is the one source of the names: the table definition, the reading of
 * answers, the summaries and the updates all take them from columnsOf or combinedColumns, so a
 * change there reaches all of them. sdqUpdates turns answers and their result into the assignments
 * for a save, and storedSdqAnswers reads the answers back.
 */
#include "screening/sdq_store.h"

#include "foundation/text.h"

#include <algorithm>

namespace quillery::screening {

namespace {

const QString kBandType = textType(50);

// For the letter "S" this gives "SQ41" for an impact question, "SSide1" and "SMean1" for the first
// scale, and "SQX" and "SQMean" for the impact score and its band.
SdqColumns columnsLettered(const QString& letter)
{
    SdqColumns names{.impactScore = letter + "QX", .impactBand = letter + "QMean"};
    for (int item = 1; item <= kSdqItemCount; ++item)
        names.items << letter + ZStr(item, 2);
    for (const QString& question : kImpactQuestions)
        names.impactAnswers << letter + 'Q' + question;
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        // The total goes without a number: "SSide" and "SMean".
        const QString number = scale == kTotalScale ? QString() : QString::number(scale + 1);
        names.sums[scale] = letter + "Side" + number;
        names.bands[scale] = letter + "Mean" + number;
    }
    return names;
}

QString historyColumn(int yearSlot, int time)
{
    return QString("SDQ%1%2").arg(yearSlot).arg(time);
}

ColumnDefinitions scaleColumns(const SdqColumns& names)
{
    ColumnDefinitions columns;
    for (int scale = 0; scale < kSdqScaleCount; ++scale)
        columns << ColumnDefinition{names.sums[scale], kSingleType} << ColumnDefinition{names.bands[scale], kBandType};
    return columns;
}

ColumnDefinitions respondentColumns(const SdqColumns& names)
{
    return columnsOfType(kIntegerType, names.items + names.impactAnswers << names.impactScore)
           << ColumnDefinition{names.impactBand, kBandType} << scaleColumns(names);
}

// Each respondent has item, impact and scale columns, while the three together have only sums and
// bands.
ColumnDefinitions resultColumns()
{
    ColumnDefinitions columns;
    for (const Respondent respondent : kRespondents)
        columns << respondentColumns(columnsOf(respondent));
    // Three year slots with two times each make six columns, from SDQ11 to SDQ32. A history of 3
    // letters and 99 digits is 102 characters long, which fits the 125 given here.
    for (const int slot : {1, 2, 3})
        columns << columnsOfType(textType(125), {historyColumn(slot, 1), historyColumn(slot, 2)});
    columns << scaleColumns(combinedColumns());
    // Spare columns, which nothing here uses.
    for (const QString group : {"1", "2"}) {
        for (const QString ending : {"11", "12", "21", "22", "31", "32", ""})
            columns << ColumnDefinition{"AdminMark" + group + ending, kSingleType};
    }
    return columns;
}

void addScales(Assignments& update, const SdqColumns& names, const std::optional<PerScale<int>>& sums,
               const PerScale<QString>& bands)
{
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        // Without sums, as after the Mode method, the update does not mention the sum columns at
        // all.
        if (sums)
            update.add(names.sums[scale], (*sums)[scale]);
        update.add(names.bands[scale], bands[scale]);
    }
}

} // namespace

const ScreeningTable& sdqTable()
{
    static const ScreeningTable table{"SDQ", resultColumns(), "A01"};
    return table;
}

const SdqColumns& columnsOf(Respondent respondent)
{
    static const PerRespondent<SdqColumns> names{columnsLettered(letterOf(Self)), columnsLettered(letterOf(Teacher)),
                                                 columnsLettered(letterOf(Parent))};
    return names[respondent];
}

// Made without a letter, giving "Side1" and "Mean1". Only its sums and bands are columns of the
// table; its item and impact names are not.
const SdqColumns& combinedColumns()
{
    static const SdqColumns names = columnsLettered({});
    return names;
}

QStringList sdqAnswerColumns()
{
    QStringList columns;
    for (const Respondent respondent : kRespondents)
        columns << columnsOf(respondent).items << columnsOf(respondent).impactAnswers;
    return columns;
}

// A null column becomes 0, which stands for "not answered". The arrays are filled by position, so
// the name lists must keep the lengths and order of SdqAnswers.
PerRespondent<SdqAnswers> storedSdqAnswers(const Row& row)
{
    const auto answerIn = [&](const QString& column) { return row.integer(column).value_or(0); };
    PerRespondent<SdqAnswers> answers;
    for (const Respondent respondent : kRespondents) {
        std::ranges::transform(columnsOf(respondent).items, answers[respondent].items.begin(), answerIn);
        std::ranges::transform(columnsOf(respondent).impactAnswers, answers[respondent].impact.begin(), answerIn);
    }
    return answers;
}

// The parent comes before the teacher here, unlike in the table definition. The combined bands
// follow last, without sums.
QStringList sdqSummaryColumns()
{
    QStringList columns;
    for (const Respondent respondent : kRespondentsInFiles) {
        const SdqColumns& names = columnsOf(respondent);
        for (const int scale : kScalesInSummaries)
            columns << names.sums[scale] << names.bands[scale];
        columns << names.impactScore << names.impactBand;
    }
    for (const int scale : kScalesInSummaries)
        columns << combinedColumns().bands[scale];
    return columns;
}

// Gives six updates: one for each respondent with 25 items and 12 scale columns, one with the 30
// impact columns of all three, one for the history, and one for the combined scales.
QList<Assignments> sdqUpdates(const PerRespondent<SdqAnswers>& answers, const SdqResult& result, int yearSlot, int time)
{
    QList<Assignments> updates;
    Assignments impact;
    for (const Respondent respondent : kRespondents) {
        const SdqColumns& names = columnsOf(respondent);
        const SdqScore& score = result.scores[respondent];

        // The reference is used only within this pass, because adding the next element may move
        // the list's contents.
        Assignments& own = updates.emplace_back();
        for (int item = 0; item < kSdqItemCount; ++item)
            own.add(names.items[item], answers[respondent].items[item]);
        addScales(own, names, score.sums, score.bands);

        for (int question = 0; question < kImpactCount; ++question)
            impact.add(names.impactAnswers[question], answers[respondent].impact[question]);
        impact.add(names.impactScore, score.impact);
        impact.add(names.impactBand, score.impactBand);
    }
    updates << impact;
    // Only the column of this year slot and time is written, so the histories of other times stay.
    updates.emplace_back().add(historyColumn(yearSlot, time), sdqHistory(answers));
    addScales(updates.emplace_back(), combinedColumns(), result.sums, result.bands);
    return updates;
}

} // namespace quillery::screening
