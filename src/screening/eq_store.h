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

    /// With 0 for null.
    EqScores scores() const;
};

/// The columns of one year of the key stage.
class EqYear {
public:
    explicit EqYear(int slot);

    int slot() const { return m_slot; }
    /// Its 39 figures and `Questionnaire`.
    QStringList columns() const { return m_figures + QStringList{"Questionnaire"}; }
    /// What a row with those columns holds.
    StoredEq storedIn(const Row& row) const;
    /// All zeros for a pupil who has no row.
    Result<StoredEq> read(Connection& connection, const QString& id) const;

    /// Sets the figures.
    Assignments update(const EqScores& scores) const;
    /// Also keeps the answers from which one measurement's figures come.
    Assignments update(const EqScores& scores, EqColumn measurement, const QList<int>& answers) const;

private:
    int m_slot;
    QStringList m_figures; ///< By column, then by cell.
};

/// Adds the standard items to `tabqeq`, whatever it holds, and returns how many of them it took.
int insertStandardEqItems(Connection& connection);

} // namespace quillery::screening
