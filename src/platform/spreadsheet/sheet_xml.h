#pragma once

#include "platform/result.h"
#include "platform/spreadsheet/cell.h"

#include <QStringList>

namespace quillery {

Result<QStringList> readSharedStrings(const QByteArray& part);

/// The cells of a sheet part that are not empty.
Result<Cells> readCells(const QByteArray& sheet, const QStringList& sharedStrings);

/// A sheet part that `readCells` accepts, with `changes` written into it. A changed cell keeps its style, or takes
/// that of its row or column. The formulas that remain lose their stored results, which may no longer be true.
Result<QByteArray> withCells(const QByteArray& sheet, const Cells& changes);

} // namespace quillery
