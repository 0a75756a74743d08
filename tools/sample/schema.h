#pragma once

#include "sample/writer.h"

namespace quillery::sample {

/// Every table of a subject record but `SDQ` and `EQ`, which the program adds itself.
void createTables(Writer& writer);

/// The table of the second database, into which the totals form copies marks.
void createMarkCopyTable(Writer& writer);

/// "UM" and 3 give "UM03".
QString unitColumn(const QString& family, int unit);
/// "UM03" and 2 give "UM03_2".
QString subPartColumn(const QString& part, int subPart);

} // namespace quillery::sample
