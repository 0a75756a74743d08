#pragma once

#include "platform/table.h"

#include <array>

// Scoring the emotional-quotient inventory.
namespace quillery::screening {

/// The form has room for this many items; the standard inventory, and a scanned line, have 52.
inline constexpr int kMostEqItems = 60;
inline constexpr int kScannedEqItems = 52;

/// One score: a sub-scale of a dimension, with `item` 0 the dimension itself, with `side` 0 the whole inventory.
struct EqCell {
    int side;
    int item;

    bool isSubScale() const { return item != 0; }
    /// As it stands in box and column names: "21", "2", or nothing for the whole.
    QString code() const;
    /// As `tabeq` knows it: "21", "20", or "EQ" for the whole.
    QString normKey() const;
};

inline constexpr int kEqCellCount = 13;
inline constexpr std::array<EqCell, kEqCellCount> kEqCells{
    {{1, 1}, {1, 2}, {1, 3}, {1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 0}, {0, 0}}};

/// In the order of `kEqCells`.
using EqFigures = std::array<int, kEqCellCount>;

/// The two measurements, and the second less the first.
enum EqColumn { Before, After, Change };
inline constexpr std::array kEqColumns{Before, After, Change};
using EqScores = std::array<EqFigures, kEqColumns.size()>;

/// "A", "B" or "C".
QString letterOf(EqColumn column);

/// The item that a row of `tabqeq` is about; empty when its code names none that the form has room for.
std::optional<int> itemNumberOf(const Row& item);

/// How the record scores one item.
struct EqItem {
    int number;
    int subScale;              ///< Its place in `kEqCells`.
    std::array<int, 4> points; ///< For the answers 1 to 4.
};
/// Rows that name no item or sub-scale are passed over. Of two rows for one item, the first counts.
QList<EqItem> eqKey(const Table& tabqeq);

/// The figures that the answers to items 1 and up earn. Only 1 to 4 are answers.
EqFigures scoreEq(const QList<int>& answers, const QList<EqItem>& key);
/// With the dimensions and the whole replaced by the sums of their sub-scales.
EqFigures summedUp(EqFigures figures);
EqScores withChange(const EqFigures& before, const EqFigures& after);
/// `scores` with new figures for one measurement, and the change that follows.
EqScores withMeasurement(EqScores scores, EqColumn measurement, const EqFigures& figures);

/// The answers as `Questionnaire` keeps them, such as "EQ2B=3104...".
QString packEqAnswers(int yearSlot, EqColumn measurement, const QList<int>& answers);
/// The digits of `Questionnaire`; none when they belong to another year or measurement.
QString unpackEqAnswers(int yearSlot, EqColumn measurement, const QString& packed);

/// The first row of `tabeq` about a cell; null when there is none.
const Row* normOf(EqCell cell, const Table& tabeq);
/// The band of a figure by such a row; "x" in a gap between its limits.
QString bandByNorm(const Row& norm, int figure);

} // namespace quillery::screening
