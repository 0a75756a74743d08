/*
 * Prepares what the readers work on: a small grid with empty cells, and a file holding the bytes
 * under test.
 */
#include "fuzz/inputs.h"

#include "fuzz/readers.h"

#include <QFile>

namespace quillery::fuzz {

std::unique_ptr<PupilModel> emptyGrid(int columns)
{
    std::vector<PupilRow> rows;
    for (const QString& id : kPupilIds)
        rows.emplace_back(Pupil{.ID = id}, std::vector<Cell>(columns));
    auto grid = std::make_unique<PupilModel>(GridHeaders(), std::vector<ValueColumn>(columns), nullptr);
    grid->setRows(std::move(rows));
    return grid;
}

void writeInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ReadWrite does not truncate, so resize() cuts off what a longer input left behind: 5 bytes
    // written over 9 would otherwise keep 4 old ones.
    require(file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size() && file.resize(bytes.size()),
            "the input can be written");
}

} // namespace quillery::fuzz
