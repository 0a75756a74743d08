#pragma once

#include "platform/database.h"

// The curriculum of a learning area: strands hold standards, and standards hold indicators. Each read gives the rows
// in use as the code, its description and the codes of its parents, from the top. An empty filter lets all through.
namespace quillery::subject_register {

/// The parent is the area.
Result<Table> readStrands(Connection& connection, const QString& area);
/// The parents are the area and the strand.
Result<Table> readStandards(Connection& connection, const QString& area, const QStringList& strands);
/// The parents are the strand and the standard.
Result<Table> readIndicators(Connection& connection, const QString& area, const QStringList& standards,
                             const QStringList& classes);

} // namespace quillery::subject_register
