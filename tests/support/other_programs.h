#pragma once

#include <QStringList>

namespace quillery::test {

/// Runs a program to its end and returns what it printed. The test fails unless it succeeds.
QString outputOf(const QString& program, const QStringList& arguments);

/// Has LibreOffice open a spreadsheet and save it as "xlsx", "pdf" or "csv" (UTF-8, text cells in quotes). Returns
/// the path of the new file, which lasts until the test program ends. Takes a second or two.
QString resavedByLibreOffice(const QString& path, const QString& format);

} // namespace quillery::test
