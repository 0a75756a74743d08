/*
 * Unpacks a zip archive in memory into a map from names to contents, and packs such a map again.
 * While unpacking, the entries share one allowance, and `readCurrentEntry` is given only what the
 * earlier ones left of it. Packing follows the sorted order of the map with a fixed date and fixed
 * settings.
 */
#include "platform/spreadsheet/zip_archive.h"

#include <QBuffer>
#include <QDateTime>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace quillery {

namespace {

constexpr int kMostEntries = 2000;

const Error kDamaged{"The file is damaged, or is not an XLSX workbook"};
const Error kTooLarge{"The workbook is too large"};

Result<QByteArray> readCurrentEntry(QuaZip& zip, qint64 mostBytes)
{
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        return kDamaged;
    // Tested before memory is taken for the contents. `mostBytes` is never negative, since an
    // entry takes at most the room that is left, so the cast keeps its value.
    if (info.uncompressedSize > static_cast<quint64>(mostBytes))
        return kTooLarge;

    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return kDamaged;
    // No more than was declared is unpacked; closing checks the sum, which exposes a size that was a lie.
    const auto size = static_cast<qint64>(info.uncompressedSize);
    QByteArray bytes = file.read(size);
    file.close();
    if (bytes.size() != size || file.getZipError() != UNZ_OK)
        return kDamaged;
    return bytes;
}

bool addEntry(QuaZip& zip, const QString& name, const QByteArray& bytes)
{
    QuaZipNewInfo info(name);
    // The current time would make the bytes differ from one save to the next.
    info.dateTime = QDate(2000, 1, 1).startOfDay();
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    // Closing finishes the entry and can fail itself, so the error is read after it.
    return written && file.getZipError() == ZIP_OK;
}

} // namespace

Result<ZipEntries> unzipped(const QByteArray& archive)
{
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return kDamaged;

    ZipEntries entries;
    qint64 room = kMostUnpackedBytes;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        // The map holds one content per name, so a second entry would silently replace the first.
        if (entries.contains(name))
            return kDamaged;
        if (entries.size() == kMostEntries)
            return kTooLarge;
        const auto bytes = readCurrentEntry(zip, room);
        if (!bytes)
            return bytes.error();
        // After entries of 40 MiB in total, 24 of the 64 MiB remain for the rest.
        room -= bytes->size();
        entries.insert(name, *bytes);
    }
    // The walk ends with false both after the last entry and on an error; only the error code
    // tells them apart.
    if (zip.getZipError() != UNZ_OK)
        return kDamaged;
    return entries;
}

Result<QByteArray> zipped(const ZipEntries& entries)
{
    const Error failure{"The workbook could not be packed"};
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return failure;
    for (const auto& [name, bytes] : entries.asKeyValueRange()) {
        if (!addEntry(zip, name, bytes))
            return failure;
    }
    // The archive's directory is written on closing, so the buffer is complete only afterwards.
    zip.close();
    if (zip.getZipError() != ZIP_OK)
        return failure;
    return buffer.data();
}

} // namespace quillery
