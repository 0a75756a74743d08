#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace quillery {

/// The values one after the other, each as wide as `T`, low byte first.
template <typename T>
QByteArray littleEndian(std::initializer_list<qint64> values)
{
    QByteArray bytes(static_cast<qsizetype>(values.size() * sizeof(T)), Qt::Uninitialized);
    char* place = bytes.data();
    for (const qint64 value : values) {
        qToLittleEndian(static_cast<T>(value), place);
        place += sizeof(T);
    }
    return bytes;
}

inline constexpr auto words16 = littleEndian<quint16>;
inline constexpr auto words32 = littleEndian<quint32>;

inline QByteArray utf16LittleEndian(QStringView text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (!text.isEmpty())
        qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

} // namespace quillery
