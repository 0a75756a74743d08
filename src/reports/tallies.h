#pragma once

#include "platform/table.h"

#include <QVariantMap>

// What the cover, the statistics page and the chart count over a group of pupils.
namespace quillery::reports {

/// `gn`, the pupils, and how many have each grade (`g0` to `g9`, `g15`, `g25`, `g35`), characteristics level (`q0` to
/// `q3`) and literacy level (`l0` to `l3`), or none (`gx`, `qx`, `lx`). Each has its share beside it, as `g0Percent`.
QVariantMap coverCounters(const Table& pupils);

/// A row for each of `grades` and a last one, "X", for every other grade and for none. `mLower` counts the boys,
/// `aLower` the others and `mUpper` both; `aUpper` is their share in per cent.
Table gradeTally(const Table& grades, const Table& pupils);

/// A tally as a chart takes it: a line of grades and a line of counts, divided by tabs and each led by its name.
QString chartText(const Table& tally, const QString& subjectCode);

/// `nStud`, the pupils, and over the total marks that count `nn`, `nMin`, `nMax`, `nMean`, `SD2`, `SD` and `CV`.
QVariantMap totalMarkFigures(const Table& pupils);

} // namespace quillery::reports
