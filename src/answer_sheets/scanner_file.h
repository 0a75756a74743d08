#pragma once

#include <QStringList>

#include <optional>

// The optical scanner's export: a heading line, then a record for each sheet. A record is eleven fields, of which the
// first is the quiz name and the fifth the pupil's ID, and then four for each item: the answer, the key and two more.
namespace quillery::answer_sheets {

/// The first field of line 2; empty when there is no such field.
std::optional<QString> quizNameOf(const QStringList& lines);

/// The rows of the answer file: the first record's key, then every record's answers, each item in a column of its own.
QStringList convertedRows(const QStringList& lines, const QString& quizName);

} // namespace quillery::answer_sheets
