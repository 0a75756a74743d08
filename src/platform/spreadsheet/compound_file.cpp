#include "platform/spreadsheet/compound_file.h"

#include "platform/spreadsheet/little_endian.h"

#include <algorithm>

namespace quillery {

namespace {

constexpr qint64 kSectorSize = 512;
constexpr qint64 kLinksInSector = kSectorSize / 4;
constexpr qint64 kIndexLinksInHeader = 109;
/// A shorter stream would have to go into a second kind of storage, with small sectors.
constexpr qint64 kLeastStreamSize = 4096;

enum Link { kFree = -1, kEndOfChain = -2, kTableSector = -3, kIndexSector = -4 };
enum EntryType : char { kUnused = 0, kStream = 2, kRoot = 5 };

qint64 dividedUp(qint64 count, qint64 size)
{
    return (count + size - 1) / size;
}

/// After the header come the stream, one sector of directory, the table that chains all sectors, and the part of the
/// table's index that the header has no room for.
struct Layout {
    explicit Layout(qint64 streamSize) : streamSectors(dividedUp(std::max(streamSize, kLeastStreamSize), kSectorSize))
    {
        while (tableSectors * kLinksInSector < firstIndexSector() + indexSectors) {
            ++tableSectors;
            indexSectors = dividedUp(std::max<qint64>(tableSectors - kIndexLinksInHeader, 0), kLinksInSector - 1);
        }
    }

    qint64 directorySector() const { return streamSectors; }
    qint64 firstTableSector() const { return directorySector() + 1; }
    qint64 firstIndexSector() const { return firstTableSector() + tableSectors; }
    qint64 indexSectorOrEnd(qint64 n) const { return n < indexSectors ? firstIndexSector() + n : qint64(kEndOfChain); }

    qint64 streamSectors;
    qint64 tableSectors = 0;
    qint64 indexSectors = 0;
};

QByteArray indexLinks(const Layout& layout, qint64 first, qint64 count)
{
    QByteArray links;
    for (qint64 n = first; n < first + count; ++n)
        links += words32({n < layout.tableSectors ? layout.firstTableSector() + n : qint64(kFree)});
    return links;
}

QByteArray header(const Layout& layout)
{
    return QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, 0)
           + words16({0x3E, 3, 0xFFFE, 9, 6, 0, 0, 0}) // Version, byte order, sector sizes as powers of two.
           + words32({0, layout.tableSectors, layout.directorySector(), 0})
           + words32({kLeastStreamSize, kEndOfChain, 0}) // No small sectors.
           + words32({layout.indexSectorOrEnd(0), layout.indexSectors}) + indexLinks(layout, 0, kIndexLinksInHeader);
}

QByteArray directoryEntry(const QString& name, EntryType type, qint64 child, qint64 firstSector, qint64 size)
{
    const bool used = type != kUnused;
    return utf16LittleEndian(name).leftJustified(64, 0) + words16({used ? (name.size() + 1) * 2 : 0}) + char(type)
           + char(used) // Its colour in the tree: black.
           + words32({kFree, kFree, child}) + QByteArray(36, 0) + words32({firstSector, size, 0});
}

QByteArray table(const Layout& layout)
{
    QByteArray links;
    for (qint64 next = 1; next < layout.streamSectors; ++next)
        links += words32({next});
    links += words32({kEndOfChain, kEndOfChain}); // The stream's last sector, and the directory.
    links += words32({kTableSector}).repeated(layout.tableSectors);
    links += words32({kIndexSector}).repeated(layout.indexSectors);
    return links.leftJustified(layout.tableSectors * kSectorSize, char(kFree));
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream)
{
    const Layout layout(stream.size());
    const qint64 paddedSize = layout.streamSectors * kSectorSize;

    QByteArray file = header(layout) + stream.leftJustified(paddedSize, 0);
    file += directoryEntry("Root Entry", kRoot, 1, kEndOfChain, 0);
    file += directoryEntry(streamName, kStream, kFree, 0, paddedSize);
    file += directoryEntry({}, kUnused, kFree, 0, 0).repeated(2);
    file += table(layout);
    for (qint64 n = 0; n < layout.indexSectors; ++n) {
        file += indexLinks(layout, kIndexLinksInHeader + n * (kLinksInSector - 1), kLinksInSector - 1);
        file += words32({layout.indexSectorOrEnd(n + 1)});
    }
    return file;
}

} // namespace quillery
