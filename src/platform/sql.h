#pragma once

#include <QStringList>

// Pieces of statements over lists of columns. The names come from the program's own tables, never from outside.
namespace quillery::sql {

/// "[a], [b]", or with a table "t.[a], t.[b]".
QString columnList(const QStringList& columns, const QString& table = {});

/// "?, ?, ?"
QString placeholders(qsizetype count);

/// "UPDATE [table] SET [a] = ?, [b] = ? WHERE [k] = ? AND [l] = ?"
QString update(const QString& table, const QStringList& columns, const QStringList& keys);

/// "INSERT INTO [table] ([a], [b]) VALUES (?, ?)"
QString insert(const QString& table, const QStringList& columns);

} // namespace quillery::sql
