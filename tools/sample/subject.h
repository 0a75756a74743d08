#pragma once

#include "foundation/rated_items.h"
#include "sample/options.h"
#include "sample/writer.h"

#include <array>
#include <vector>

// The sample's subject and how it is assessed.
namespace quillery::sample {

/// Something that is given a mark, by the name of its column.
struct Part {
    QString column;
    int fullMark;
    std::vector<int> subParts; ///< Their full marks; none when the part is entered as one mark.
};

inline const std::array<Part, 4> kUnits{{
    {"UM01", 10, {10, 10}},
    {"UM02", 15, {5, 5, 5}},
    {"UM03", 10, {}},
    {"UM04", 15, {4, 4, 4, 4, 4}},
}};
inline const Part kAllUnits{"UnitMark", 50, {}};
inline const Part kMidterm{"MidtermMark", 20, {10, 10}};
inline const Part kFinal{"FinalMark", 30, {40, 20}};
inline const Part kTotal{"TotalMark", 100, {}};
inline const Part kPreTest{"PreTest", 20, {}};
inline const Part kPostTest{"PostTest", 20, {}};

inline constexpr int kTermHours = 60;

void writeSubject(Writer& writer, const RecordOptions& options);

} // namespace quillery::sample
