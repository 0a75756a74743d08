#pragma once

#include "foundation/rated_items.h"
#include "platform/table.h"
#include "task_form/pupil_row.h"

#include <array>
#include <vector>

// The eight desired characteristics. Each is rated by its sub-items, which give its level; the levels give the
// overall level. `subject` is always the row that `readQualityScheme` gives.
namespace quillery::ratings {

/// Characteristics 1 to 4 stand on the first page, the others and the overall level on the second.
inline constexpr int kPageCount = 2;

struct QualityColumn {
    enum class Kind { SubItem, Level, Overall };

    Kind kind;
    int characteristic; ///< From 1; 0 for the overall level.
    QString name;       ///< Of the pupil's rating and of the subject's full mark alike, such as `qm1_2`.
    QString header;
};

/// The rating columns of one page, from the left: each characteristic's sub-items, then its level.
const std::vector<QualityColumn>& qualityColumns(int page);

/// One pupil's rows on the two pages.
using QualityRows = std::array<const PupilRow*, kPageCount>;

bool isAssessed(const Row& subject, int characteristic);
/// Whether a rating may be typed or filled into the column. A full mark serves only as a switch.
bool isOpen(const Row& subject, const QualityColumn& column);

/// The level that the sub-items give, the closed ones included.
QString characteristicLevel(const PupilRow& row, int page, int characteristic);
/// The level that the assessed characteristics give, as their levels stand.
QString overallLevel(const QualityRows& rows, const Row& subject);

} // namespace quillery::ratings
