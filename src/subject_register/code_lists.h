#pragma once

#include <QStringList>

// Strands, standards and indicators are kept as texts of codes between commas.
namespace quillery::subject_register {

/// The codes of `list` in its order, trimmed; blank ones are left out.
QStringList codesOf(const QString& list);

/// Whether `code` is one of the codes of `list`, whole: indicator 1 is not in a list that holds indicator 10.
bool listsCode(const QString& list, const QString& code);

QString codeList(const QStringList& codes);

/// The classes whose indicators suit a subject of that education level and year; empty when all do.
QStringList indicatorClasses(const QString& sLevel, const QString& sYearth);

} // namespace quillery::subject_register
