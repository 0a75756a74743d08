/*
 * Finds, reads and writes files, and converts their text between bytes and `QString`. Paths are
 * built piece by piece, and each piece is matched to the disk without regard to case. Reading goes
 * from `readFile` through `decodeText` to `splitLines`; writing goes the other way and ends in
 * `replaceFile`. Failures come back as an `Error` with the path in its text. The two text
 * encodings must stay a pair: `encodeText` checks its own bytes with `decodeText`.
 */
#include "platform/files.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace quillery {

namespace {

constexpr auto kThaiCodePage = "windows-874";

// An exact match wins. Otherwise the first entry in name order that differs only in case is taken,
// so the choice does not hang on the order in which the disk lists them.
QString spelledAsOnDisk(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

std::optional<QByteArray> toCodePage874(const QString& text)
{
    const QByteArray bytes = QStringEncoder(kThaiCodePage)(text);
    // The encoder substitutes without always saying so; the way back tells.
    if (QString(QStringDecoder(kThaiCodePage)(bytes)) != text)
        return std::nullopt;
    return bytes;
}

} // namespace

bool isPlainName(const QString& piece)
{
    return !piece.isEmpty() && !piece.contains('/') && !piece.contains('\\') && !piece.contains("..")
           && !piece.contains(QChar::Null) && !QDir::isAbsolutePath(piece);
}

QString pathIn(const QString& folder, const QStringList& pieces)
{
    // Each piece is looked up in the folder found so far, so a corrected spelling of one folder is
    // used to search the next. One bad piece empties the whole path.
    QString path = folder;
    for (const QString& piece : pieces) {
        if (!isPlainName(piece))
            return {};
        const QDir parent(path);
        path = parent.filePath(spelledAsOnDisk(parent, piece));
    }
    return QDir::toNativeSeparators(path);
}

std::optional<QString> findFile(const QString& folder, const QStringList& pieces)
{
    QString path = pathIn(folder, pieces);
    // An empty path from a refused piece is no file either, and ends here too.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).path());
}

Result<QByteArray> readFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return Error{"File does not exist: " + path};
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Checked once for both steps: a failed open and a read that broke off each leave their error
    // in `file`.
    if (file.error() != QFile::NoError)
        return Error{file.errorString() + ": " + path};
    return bytes;
}

Status replaceFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return Error{"Invalid path or file name."};
    // Until `commit()` succeeds the bytes are in a temporary file, which is discarded when `file`
    // goes out of scope on an early return.
    QSaveFile file(path);
    // Flushed apart, because commit() does not notice a write that fails only then.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return Error{file.errorString() + ": " + path};
    return done;
}

Status copyFile(const QString& source, const QString& target)
{
    const auto bytes = readFile(source);
    if (!bytes)
        return bytes.error();
    return replaceFile(target, *bytes);
}

QString decodeText(const QByteArray& bytes)
{
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray body = bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes;
    if (body.isValidUtf8())
        return QString::fromUtf8(body.constData(), body.size());
    return QStringDecoder(kThaiCodePage)(body);
}

QByteArray encodeText(const QString& text)
{
    // A few Thai texts have code page bytes that pass for UTF-8, and would be read back as something else.
    const auto bytes = toCodePage874(text);
    // Plain ASCII has the same bytes in both encodings, so it takes the first branch.
    return bytes && decodeText(*bytes) == text ? *bytes : text.toUtf8();
}

int codePage874(QChar character)
{
    // ASCII and the Thai block map by arithmetic, which spares the cipher an encoder for every name.
    const int code = character.unicode();
    if (code < 0x80)
        return code;
    // The block keeps its order in the code page: 0x0E01 becomes 0xA1 and 0x0E5B becomes 0xFB.
    if (code >= 0x0E01 && code <= 0x0E5B)
        return code - 0x0E00 + 0xA0;
    const auto bytes = toCodePage874(character);
    return bytes ? static_cast<uchar>(bytes->front()) : '?';
}

QStringList splitLines(const QString& text)
{
    // Splitting gives at least one piece, so `last()` is valid even for an empty text, which ends
    // up with no lines. Only one empty piece is dropped: "a\n\n" gives "a" and an empty line.
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

Result<QString> readText(const QString& path)
{
    const auto bytes = readFile(path);
    if (!bytes)
        return bytes.error();
    return decodeText(*bytes);
}

Result<QStringList> readLines(const QString& path)
{
    const auto text = readText(path);
    if (!text)
        return text.error();
    return splitLines(*text);
}

Status writeText(const QString& path, const QString& text)
{
    return replaceFile(path, encodeText(text));
}

Status writeLines(const QString& path, const QStringList& lines)
{
    // An empty list writes an empty file. A lone CR LF would read back as one empty line.
    return writeText(path, lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
}

} // namespace quillery
