#pragma once

#include "reports/mark_statistics.h"

#include <QVariantMap>

// The paired t test, and T-scores of two groups of marks on one scale.
namespace quillery::reports {

/// Of the pupils whose pre-test and post-test marks both count.
struct PairedMarks {
    Sample before;
    Sample after;
    Sample gains;
};

PairedMarks pairedMarks(const Table& pupils);

/// The column of `CalTab` that is not shown: 1 or 2 for the rows of a group, 0 for the summary under them.
inline const QString kGroupColumn = QStringLiteral("Group");

/// The table of a calculation: `NO`, `ID`, `Names`, `CL1` to `CL6`, `Remark` and the group.
Table emptyCalTab();

struct Calculation {
    Table CalTab = emptyCalTab();
    QVariantMap figures; ///< For the subject's row, by column. Empty: nothing is stored.
};

/// `pupils` have `PreTest` and `PostTest`.
Calculation tTest(const Table& pupils);

// These two are empty when there are too few marks, or all are the same.

std::optional<Calculation> testTScores(const Table& pupils);

struct YearMarks {
    QString schoolYear;
    Table pupils; ///< With `nMark`.
};
std::optional<Calculation> yearTScores(const YearMarks& earlier, const YearMarks& present);

} // namespace quillery::reports
