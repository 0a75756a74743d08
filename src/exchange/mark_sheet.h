#pragma once

#include "exchange/cell_readers.h"

#include <QStringList>

#include <span>
#include <vector>

namespace quillery {
class PupilModel;
class Worksheet;
} // namespace quillery

// A mark spreadsheet: the title in A1, the headings in row 2, and from row 3 a pupil to a row, with ID, name, room and
// seat before the form's own columns.
namespace quillery::exchange {

inline const QString kWorksheetName = QStringLiteral("Fennick");

inline const QString kMarksTemplate = QStringLiteral("XXXXXXX-UMXX-XXX.XLSX");
inline const QString kQualityTemplate = QStringLiteral("XXXXXXX-QMXX-XXX.XLSX");

// A sheet's name stands in the name of its file. That of a part's sheet is the part's column, such as "UM03".
inline const QString kTotalsSheet = QStringLiteral("Total");
inline const QString kQualitySheet = QStringLiteral("quality");
inline const QString kLiteracySheet = QStringLiteral("literacy");

struct MarkSheet {
    QString name;
    QString templateName;
    QString title; ///< What comes before the subject code.
    /// One for each of the form's columns; null for a column that is not read.
    std::vector<CellReader> readers;
    QStringList headings; ///< Of the form's columns; empty keeps the template's.
};

const MarkSheet& markSheet(const QString& name);

/// A form's grids. They list the same pupils in the same order, and their columns stand side by side in the sheet.
using Pages = std::span<PupilModel* const>;

void writeMarks(Worksheet& worksheet, const MarkSheet& sheet, const QString& title, Pages pages);

/// Each row counts once.
struct ImportTally {
    int taken = 0;
    int unreadable = 0;
    int unknown = 0;
};

/// Takes each row whole or not at all, up to the first row without an ID.
ImportTally readMarks(const Worksheet& worksheet, const MarkSheet& sheet, Pages pages);

} // namespace quillery::exchange
