#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace quillery {

/// Whether `piece` names one entry of a folder and cannot lead out of it.
bool isPlainName(const QString& piece);

/// The path of `pieces` under `folder`, each spelled as an existing entry spells it, whatever the case; pieces that do
/// not exist yet stay as given. Empty when a piece is no plain name, so that reading or writing it fails.
QString pathIn(const QString& folder, const QStringList& pieces);

/// As `pathIn`, but only for a file that exists.
std::optional<QString> findFile(const QString& folder, const QStringList& pieces);

/// The folder in which `path` lies, without a separator at its end.
QString folderOf(const QString& path);

Result<QByteArray> readFile(const QString& path);

/// Writes beside the file and renames, so that on failure the old file stays as it was.
Status replaceFile(const QString& path, const QByteArray& bytes);
/// Replaces `target` by a copy of `source`, as `replaceFile` does.
Status copyFile(const QString& source, const QString& target);

/// UTF-8 when the bytes are valid UTF-8, else code page 874; a byte-order mark is dropped.
QString decodeText(const QByteArray& bytes);
/// Code page 874, or UTF-8 for a text that does not fit it.
QByteArray encodeText(const QString& text);
/// The character's byte in code page 874; that of "?" when it has none.
int codePage874(QChar character);

/// The lines of a text, ended by CR LF or LF; the last needs no end.
QStringList splitLines(const QString& text);

Result<QString> readText(const QString& path);
Result<QStringList> readLines(const QString& path);
Status writeText(const QString& path, const QString& text);
/// Ends every line with CR LF.
Status writeLines(const QString& path, const QStringList& lines);

} // namespace quillery
