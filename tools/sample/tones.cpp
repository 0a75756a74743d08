/*
 * Synthesises a chord as 16-bit mono samples and returns it behind a WAV header written field by
 * field.
 */
#include "sample/tones.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <numbers>

namespace quillery::sample {

QByteArray struckNotes(const QList<double>& notes, int milliseconds)
{
    constexpr quint32 rate = 22050;
    constexpr quint16 bytesPerSample = 2;
    constexpr double loudest = 9000;
    // 500 milliseconds give 11025 samples; beyond 194,783 the product no longer fits in 32 bits.
    const quint32 samples = rate * milliseconds / 1000;
    const quint32 dataSize = samples * bytesPerSample;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes of `WAVE`, 24 of format chunk, 8 of data header,
    // then the samples.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // The format's length; plain samples; one channel.
    out << quint32(16) << quint16(1) << quint16(1);
    out << rate << quint32(rate * bytesPerSample) << bytesPerSample << quint16(8 * bytesPerSample);
    out.writeRawData("data", 4);
    out << dataSize;

    for (quint32 index = 0; index < samples; ++index) {
        double wave = 0;
        // Dividing by the number of notes keeps the sum within 1, so no sample passes `loudest`.
        for (const double hertz : notes)
            wave += std::sin(2 * std::numbers::pi * hertz * index / rate) / notes.size();
        const double fade = std::pow(1 - double(index) / samples, 3);
        out << qint16(std::lround(loudest * fade * wave));
    }
    return file;
}

} // namespace quillery::sample
