#pragma once

#include "foundation/grades.h"
#include "platform/table.h"
#include "task_form/entry_rule.h"

#include <array>

namespace quillery::marks {

/// The value columns of the totals grid. The fourth is never used.
enum TotalsColumn { UnitColumn, MidtermColumn, FinalColumn, SpareColumn, TotalColumn, GradeColumn };

inline constexpr int kPartCount = 3;
/// The columns of the three parts, in the grid's order.
inline const QStringList kPartColumns{"UnitMark", "MidtermMark", "FinalMark"};

/// A mark that is built from finer ones, with the full marks of both.
struct Composition {
    /// Takes the full marks from the subject's row `aSj`.
    Composition(const Row& aSj, QString column, QStringList components);

    /// Whether any of its components has a full mark.
    bool hasComponents() const;
    /// Whether it has a full mark but nothing to be built from: then it was entered directly, and must be left alone.
    bool isEnteredDirectly() const { return fullMark > 0 && !hasComponents(); }
    /// The mark from those of its components.
    Mark markFrom(std::span<const Mark> marks) const;

    QString column;
    int fullMark;
    QStringList components;
    std::vector<int> componentFullMarks;
};

/// How a subject's total is made up, from the top down to the sub-parts of its units.
class TotalsScheme {
public:
    explicit TotalsScheme(const Row& aSj);

    const Composition& total() const { return m_total; }
    const Composition& part(int column) const { return m_parts.at(column); }
    /// The units that have a full mark. The others never count.
    const std::vector<Composition>& units() const { return m_units; }

    /// The unit part, the midterm and the final, rebuilt from the stored marks in a pupil's row.
    std::array<Mark, kPartCount> rebuiltParts(const Row& pupil) const;
    /// The total of a grid row's three parts, as the file holds them once the row is saved.
    Mark totalOf(const PupilRow& row) const;

private:
    std::vector<Composition> m_units;
    std::vector<Composition> m_parts;
    Composition m_total;
};

/// A grade of the table, or a blank.
EntryRule gradeRule(const GradeTable& atabgrade);

/// Gives the two activity grades their usual bands where they have none yet, and returns the bands that it set.
std::vector<GradeBand> setDefaultBands(GradeTable& atabgrade);

} // namespace quillery::marks
