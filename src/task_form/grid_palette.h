#pragma once

#include <QColor>

namespace quillery::grid_palette {

inline constexpr QColor kUnchanged{255, 255, 255};
inline constexpr QColor kChanged{255, 243, 219};      ///< The pupil's own columns, in a row that a save would write.
inline constexpr QColor kChangedValue{255, 229, 186}; ///< Its value columns.
inline constexpr QColor kUnusable{236, 239, 242};
inline constexpr QColor kLevel{222, 238, 250}; ///< A level that sums up the columns before it.
inline constexpr QColor kUnusableLevel{218, 223, 228};
inline constexpr QColor kOverall{255, 243, 200};       ///< The level that sums up all levels.
inline constexpr QColor kOpen{214, 245, 220};          ///< The column being typed into or filled.
inline constexpr QColor kCurrentRow{20, 122, 176, 18}; ///< Laid over the others.

} // namespace quillery::grid_palette
