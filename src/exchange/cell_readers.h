#pragma once

#include "platform/spreadsheet/cell.h"
#include "task_form/pupil_row.h"

#include <optional>

// What a spreadsheet's cell becomes in a grid. A cell that shows nothing becomes a null, which never erases what is
// stored.
namespace quillery::exchange {

/// Empty when the cell holds nothing that the column could store.
using CellReader = std::optional<Cell> (*)(const SheetValue& cell);

/// A number, with halves rounded up. It is not held against any full mark.
std::optional<Cell> markFrom(const SheetValue& cell);
/// The first three characters of a text, or a number that can be written in as many.
std::optional<Cell> gradeFrom(const SheetValue& cell);
/// "0" to "3", as a text or as a number that rounds to one of them.
std::optional<Cell> literacyRatingFrom(const SheetValue& cell);
/// The first two characters of a text or of a rounded number. It is not held against the scale.
std::optional<Cell> qualityRatingFrom(const SheetValue& cell);

/// A number gets back its leading zeros; a text is taken as it stands.
std::optional<QString> pupilIdFrom(const SheetValue& cell);

} // namespace quillery::exchange
