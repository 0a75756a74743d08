// `quillery-fuzz --reader=NAME [libFuzzer's arguments]`, in a folder that holds "sample" and "corpus".
// Without a reader it lists their names. scripts/fuzz is the way to run it.

#include "foundation/theme.h"
#include "fuzz/readers.h"
#include "platform/files.h"

#include <QApplication>
#include <QDirIterator>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

using namespace quillery;
using namespace quillery::fuzz;

namespace {

const Reader* chosen = nullptr;

void seedCorpus(const Reader& reader)
{
    QDirIterator examples(kSample, {reader.examples}, QDir::Files, QDirIterator::Subdirectories);
    require(examples.hasNext(), "the sample has a file of this kind");
    while (examples.hasNext()) {
        const QByteArray example = *readFile(examples.next());
        const QByteArray seed = reader.seedFrom ? reader.seedFrom(example) : example;
        require(bool(replaceFile("corpus/" + examples.fileName(), seed)), "the corpus can be written");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // It stays to the end: libFuzzer leaves through exit().
    new QApplication(*argc, *argv);
    theme::apply();

    for (const Reader& reader : readers()) {
        if (QApplication::arguments().contains("--reader=" + reader.name)) {
            chosen = &reader;
            seedCorpus(reader);
            return 0;
        }
    }
    for (const Reader& reader : readers())
        QTextStream(stdout) << reader.name << Qt::endl;
    std::_Exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen->read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
