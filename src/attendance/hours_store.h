#pragma once

#include "task_form/save_walk.h"

namespace quillery::attendance {

/// The earlier summary can also show a unit's marks. Its grid has room for so many sub-parts, and none for their total.
inline constexpr int kShownSubParts = 4;

/// The bounds of the summary's value columns. A null in the file is 0.
struct Limits {
    std::vector<int> maxima;
    int lowest = 0;
    int unitFullMark = 0;
    bool unitHasSubParts = false;
};

// A `unit` is a column such as `UM03`. Without one these are about the hours.

Result<std::vector<PupilRow>> readSummaryRows(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                              const QString& unit);
Result<Limits> readLimits(Connection& connection, const QString& code, const QString& unit);

/// Writes all three hours. A unit's marks are only shown here: each of its changed rows fails, and nothing is written.
SaveStep summarySaveStep(Connection& connection, const RecordKey& key, const QString& unit);

} // namespace quillery::attendance
