#include "screening/sdq_store.h"

#include "foundation/text.h"

namespace quillery::screening {

namespace {

const QString kBandType = textType(50);

QString scaleNumber(int scale)
{
    return scale == kTotalScale ? QString() : QString::number(scale + 1);
}

QString historyColumn(int yearSlot, int time)
{
    return QString("SDQ%1%2").arg(yearSlot).arg(time);
}

ColumnDefinitions scaleColumns(const SdqColumns& names)
{
    ColumnDefinitions columns;
    for (int scale = 0; scale < kSdqScaleCount; ++scale)
        columns << ColumnDefinition{names.sum(scale), kSingleType} << ColumnDefinition{names.band(scale), kBandType};
    return columns;
}

ColumnDefinitions respondentColumns(const SdqColumns& names)
{
    QStringList numbers;
    for (int item = 0; item < kSdqItemCount; ++item)
        numbers << names.item(item);
    for (int question = 0; question < kImpactCount; ++question)
        numbers << names.impactAnswer(question);
    numbers << names.impactScore();
    return columnsOfType(kIntegerType, numbers)
           << ColumnDefinition{names.impactBand(), kBandType} << scaleColumns(names);
}

ColumnDefinitions resultColumns()
{
    ColumnDefinitions columns;
    for (const Respondent respondent : kRespondents)
        columns << respondentColumns({letterOf(respondent)});
    for (const int slot : {1, 2, 3})
        columns << columnsOfType(textType(125), {historyColumn(slot, 1), historyColumn(slot, 2)});
    columns << scaleColumns({});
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
        if (sums)
            update.add(names.sum(scale), (*sums)[scale]);
        update.add(names.band(scale), bands[scale]);
    }
}

} // namespace

const ScreeningTable& sdqTable()
{
    static const ScreeningTable table{"SDQ", resultColumns(), "A01"};
    return table;
}

QString SdqColumns::item(int item) const
{
    return letter + ZStr(item + 1, 2);
}

QString SdqColumns::sum(int scale) const
{
    return letter + "Side" + scaleNumber(scale);
}

QString SdqColumns::band(int scale) const
{
    return letter + "Mean" + scaleNumber(scale);
}

QStringList sdqSummaryColumns()
{
    QStringList columns;
    for (const Respondent respondent : kRespondentsInFiles) {
        const SdqColumns names{letterOf(respondent)};
        for (const int scale : kScalesInSummaries)
            columns << names.sum(scale) << names.band(scale);
        columns << names.impactScore() << names.impactBand();
    }
    for (const int scale : kScalesInSummaries)
        columns << SdqColumns().band(scale);
    return columns;
}

QList<Assignments> sdqUpdates(const PerRespondent<SdqAnswers>& answers, const SdqResult& result, int yearSlot, int time)
{
    QList<Assignments> updates;
    Assignments impact;
    for (const Respondent respondent : kRespondents) {
        const SdqColumns names{letterOf(respondent)};
        const SdqScore& score = result.scores[respondent];

        Assignments& own = updates.emplace_back();
        for (int item = 0; item < kSdqItemCount; ++item)
            own.add(names.item(item), answers[respondent].items[item]);
        addScales(own, names, score.sums, score.bands);

        for (int question = 0; question < kImpactCount; ++question)
            impact.add(names.impactAnswer(question), answers[respondent].impact[question]);
        impact.add(names.impactScore(), score.impact);
        impact.add(names.impactBand(), score.impactBand);
    }
    updates << impact;
    updates.emplace_back().add(historyColumn(yearSlot, time), sdqHistory(answers));
    addScales(updates.emplace_back(), {}, result.sums, result.bands);
    return updates;
}

} // namespace quillery::screening
