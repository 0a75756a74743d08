#pragma once

#include "screening/eq_rules.h"
#include "screening/screening_table.h"

// The table `EQ`: what its columns are called, and what is read from and written into them.
namespace quillery::screening {

const ScreeningTable& eqTable();

/// Such as "EQ2_11A".
QString eqColumnName(int yearSlot, EqCell cell, EqColumn column);

struct StoredEq {
    /// By column and cell; empty for null.
    std::array<std::array<std::optional<int>, kEqCellCount>, kEqColumns.size()> figures;
    QString questionnaire;
};

/// One year of a pupil; all zeros for a pupil who has no row.
Result<StoredEq> readEq(Connection& connection, int yearSlot, const QString& id);

/// Sets the 39 figures of one year.
Assignments eqUpdate(int yearSlot, const EqScores& scores);

/// Adds the standard items to `tabqeq`, whatever it holds, and returns how many of them it took.
int insertStandardEqItems(Connection& connection);

} // namespace quillery::screening
