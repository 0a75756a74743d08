/*
 * Turns answers into figures and figures into bands, without touching the database or the screen.
 * eqKey() condenses the item table into points per answer, scoreEq() adds these up by sub-scale,
 * and summedUp() derives the dimensions and the whole. Figures are plain arrays whose meaning lies
 * in their position, so the order of kEqCells is a rule that the summing depends on.
 */
#include "screening/eq_rules.h"

#include "foundation/screening_bands.h"
#include "foundation/text.h"

#include <algorithm>

namespace quillery::screening {

namespace {

bool isAnswer(int answer)
{
    return answer >= 1 && answer <= 4;
}

std::optional<int> subScaleOf(const Row& item)
{
    const QString code = item.text("GrpEQ").trimmed();
    for (int cell = 0; cell < kEqCellCount; ++cell) {
        // The result is a place in kEqCells: "21" gives 4. The code of a dimension, such as "2",
        // is not accepted.
        if (kEqCells[cell].isSubScale() && kEqCells[cell].code() == code)
            return cell;
    }
    return std::nullopt;
}

QString answerKey(int yearSlot, EqColumn measurement)
{
    return "EQ" + QString::number(yearSlot) + letterOf(measurement);
}

} // namespace

QString EqCell::code() const
{
    return side == 0 ? QString() : QString::number(isSubScale() ? 10 * side + item : side);
}

QString EqCell::normKey() const
{
    return side == 0 ? "EQ" : QString::number(10 * side + item);
}

QString letterOf(EqColumn column)
{
    return QChar("ABC"[column]);
}

std::optional<int> itemNumberOf(const Row& item)
{
    const QString code = item.text("xEQ").trimmed();
    const int number = code.toInt();
    // Text that is no number converts to 0 and fails the range. The code must also be written just
    // as ZStr() writes the number.
    return number >= 1 && number <= kMostEqItems && code == ZStr(number, 2) ? std::optional(number) : std::nullopt;
}

QList<EqItem> eqKey(const Table& tabqeq)
{
    QList<EqItem> key;
    for (const Row& row : tabqeq) {
        const auto number = itemNumberOf(row);
        const auto subScale = subScaleOf(row);
        // A row without a valid sub-scale does not use up its item number, so a later row for the
        // same item can still count.
        if (!number || !subScale || std::ranges::count(key, *number, &EqItem::number) > 0)
            continue;
        key << EqItem{*number, *subScale, {}};
        for (int answer = 1; int& points : key.last().points)
            points = row.integer("ChkEQ" + QString::number(answer++)).value_or(0);
    }
    return key;
}

EqFigures scoreEq(const QList<int>& answers, const QList<EqItem>& key)
{
    EqFigures figures{};
    for (const auto& [number, subScale, points] : key) {
        // value() gives 0 past the end of the list, so an item without an answer earns nothing. An
        // answer of 3 earns points[2].
        if (const int answer = answers.value(number - 1); isAnswer(answer))
            figures[subScale] += points[answer - 1];
    }
    return summedUp(figures);
}

EqFigures summedUp(EqFigures figures)
{
    int dimension = 0;
    int whole = 0;
    // Works in one pass because the sub-scales come before their dimension and the whole comes
    // last. Sub-scales of 5, 6 and 7 put 18 in the dimension, and the exchange resets the sum to 0
    // for the next one.
    for (int cell = 0; cell < kEqCellCount; ++cell) {
        if (kEqCells[cell].isSubScale()) {
            dimension += figures[cell];
            whole += figures[cell];
        } else {
            figures[cell] = kEqCells[cell].side == 0 ? whole : std::exchange(dimension, 0);
        }
    }
    return figures;
}

EqScores withChange(const EqFigures& before, const EqFigures& after)
{
    EqScores scores{before, after};
    // After less before: 40 and then 46 gives 6, and a fall gives a negative figure.
    std::ranges::transform(after, before, scores[Change].begin(), std::minus());
    return scores;
}

EqScores withMeasurement(EqScores scores, EqColumn measurement, const EqFigures& figures)
{
    scores[measurement] = figures;
    return withChange(scores[Before], scores[After]);
}

QString packEqAnswers(int yearSlot, EqColumn measurement, const QList<int>& answers)
{
    QString packed = answerKey(yearSlot, measurement) + '=';
    // One digit for each item, with 0 for no answer, since the position alone tells which item a
    // digit belongs to.
    for (const int answer : answers)
        packed += QChar('0' + (isAnswer(answer) ? answer : 0));
    return packed;
}

QString unpackEqAnswers(int yearSlot, EqColumn measurement, const QString& packed)
{
    const QString key = answerKey(yearSlot, measurement);
    const QString text = packed.trimmed();
    return text.startsWith(key) ? text.mid(key.size() + 1).trimmed() : QString();
}

const Row* normOf(EqCell cell, const Table& tabeq)
{
    const QString key = cell.normKey();
    const auto norm = std::ranges::find(tabeq, key, [](const Row& row) { return row.text("SideEQ").trimmed(); });
    // Points into `tabeq`, so it holds only while that table lives and stays unchanged.
    return norm == tabeq.end() ? nullptr : &*norm;
}

QString bandByNorm(const Row& norm, int figure)
{
    // No comparison with a missing limit holds.
    const auto limit = [&](const char* column) { return norm.number(column).value_or(qQNaN()); };
    if (figure <= 0)
        return band::kNone;
    if (figure < limit("LowMark"))
        return band::kBelowNormal;
    if (limit("NormMark1") <= figure && figure <= limit("NormMark2"))
        return band::kNormal;
    // With limits of 10, 12, 18 and 18, a figure of 9 is below, 15 normal and 19 above, while 11
    // falls in the gap and gives "x".
    return figure > limit("HighMark") ? band::kAboveNormal : "x";
}

} // namespace quillery::screening
