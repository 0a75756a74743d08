#pragma once

#include <QByteArrayList>
#include <QString>

#include <span>

namespace quillery::fuzz {

/// A sample installation in the current folder. Readers that open their file themselves find the input in it.
inline const QString kSample = QStringLiteral("sample");

/// One kind of file that comes from outside the program.
struct Reader {
    QString name;
    QString examples; ///< A wildcard for the sample's files of this kind.
    /// Does with the bytes what the program does with such a file. It may refuse them, but must not throw.
    void (*read)(const QByteArray& bytes);
    /// Turns an example into a first input; null when it is one as it stands.
    QByteArray (*seedFrom)(const QByteArray& example) = nullptr;
};

std::span<const Reader> readers();

/// Ends the run with a finding, unless `promise` holds.
void require(bool holds, const char* promise);

void readMarkFile(const QByteArray& bytes);
void readScannerFile(const QByteArray& bytes);
void readAnswerFile(const QByteArray& bytes);
void readAbsences(const QByteArray& bytes);
void readPeriodTimes(const QByteArray& bytes);
void readQuestionnaires(const QByteArray& bytes);
void readAdvisors(const QByteArray& bytes);

void readWorkbook(const QByteArray& bytes);
QByteArray filledWorkbook(const QByteArray& emptyWorkbook);
/// A zip's checksums refuse nearly every mutation. Here the input is the unpacked parts, which are packed soundly.
void readWorkbookParts(const QByteArray& bytes);
QByteArray filledWorkbookParts(const QByteArray& emptyWorkbook);

void printLayout(const QByteArray& bytes);

} // namespace quillery::fuzz
