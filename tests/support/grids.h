#pragma once

#include "support/widgets.h"

// Reading and clicking a form's grid as the user sees it. Sections count from 0, at the tick column.
namespace quillery::test {

/// The texts of one section, from the top.
QStringList gridColumn(QWidget& form, int section, const QString& grid = "GridX");
/// The headers of the sections `first` to `last`.
QStringList gridHeaders(QWidget& form, int first, int last, const QString& grid = "GridX");
void clickCell(QWidget& form, int row, int section, const QString& grid = "GridX");

} // namespace quillery::test
