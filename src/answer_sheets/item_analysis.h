#pragma once

#include "answer_sheets/scoring.h"

#include <array>

// Classical item analysis: the answers of the best pupils are held against those of the weakest.
namespace quillery::answer_sheets {

/// An index with two decimals, as a whole number, so that the verdicts' limits are met exactly.
using Hundredths = int;

inline double toDecimal(Hundredths value)
{
    return value / 100.0;
}

struct OptionResult {
    int upper = 0; ///< How many of the upper group chose it.
    int lower = 0;
    Hundredths share = 0;
    Hundredths discrimination = 0;
    bool usable = false;
    QString judgement;
};

/// A row of `CsItem`. An item that is void or free keeps its zeros.
struct ItemResult {
    QChar key;
    /// Options 1 to 5, then all other answers, which are counted but not judged.
    std::array<OptionResult, kOptionCount + 1> options;
    Hundredths difficulty = 0;
    Hundredths discrimination = 0;
    bool usable = false;
    QString comment;
};

struct Analysis {
    std::vector<Sheet> sheets; ///< In rank order; equal marks keep the order of the file.
    std::vector<ItemResult> items;
    Hundredths mean = 0;
    Hundredths deviation = 0;
    Hundredths difficulty = 0; ///< Of the whole test; void and free items count as 0.
    QString difficultyLabel;
    int goodItems = 0;
    int badItems = 0;
};

/// Analyses the pupils' rows of an answer file. The test must have at least one item.
Analysis analyse(QStringList rows, const TestSettings& test);

} // namespace quillery::answer_sheets
