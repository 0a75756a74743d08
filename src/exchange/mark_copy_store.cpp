/*
 * Reads a class's marks, grades and ratings into a table whose column names are those of the copy,
 * and inserts such rows one at a time. The reading side fixes the names and their order; the
 * inserting side takes both from the row, so it needs no column list of its own.
 */
#include "exchange/mark_copy_store.h"

#include "foundation/text.h"
#include "platform/sql.h"
#include "task_form/class_store.h"

namespace quillery::exchange {

namespace {

// The copy has no place for units 11 to 20.
const QStringList kMarkColumns{"UM01", "UM02", "UM03", "MidtermMark", "UM04",     "UM05",      "UM06",
                               "UM07", "UM08", "UM09", "UM10",        "UnitMark", "FinalMark", "TotalMark"};
const QStringList kGradeColumns{"Grade", "Exam_Grade", "QM1", "QM2", "QM3", "QM4", "QM5", "QM6",   "QM7",
                                "QM8",   "QGrade",     "LM1", "LM2", "LM3", "LM4", "LM5", "LGrade"};

// The values must come in the order of the columns that readMarksToCopy() names: room, ordinal,
// ID, name and code, then 14 marks and 17 grades, 36 in all.
QVariantList copiedValues(const Row& row)
{
    const auto text = [&row](const QString& column) { return withoutTrailingBlanks(row.text(column)); };
    const Pupil pupil = pupilOf(row);
    QVariantList values{toVariant(pupil.Room), toVariant(pupil.Ordinal), text("ID"), withoutTrailingBlanks(pupil.NameX),
                        text("Code")};
    for (const QString& column : kMarkColumns)
        values << toVariant(row.integer(column));
    for (const QString& column : kGradeColumns)
        values << text(column);
    return values;
}

} // namespace

Result<Table> readMarksToCopy(Connection& record, const FieldCipher& cipher, const RecordKey& key)
{
    const QStringList columns = QStringList{"Code"} + kMarkColumns + kGradeColumns;
    const auto pupils =
        readClass(record, cipher, key, {.columns = selected("TRANSCRIPTS", columns), .everyTeacher = true});
    if (!pupils)
        return pupils.error();

    // The first four columns come from the pupil's own data, so they are named here and not asked
    // for in the selection.
    Table copied(QStringList{"ROOM", "ORDINAL", "ID", "NAMEX"} + columns);
    for (const Row& pupil : *pupils)
        copied.append(copiedValues(pupil));
    return copied;
}

Status appendToCopy(Connection& copy, const Row& pupil)
{
    QVariantList values;
    for (int column = 0; column < pupil.columns().size(); ++column)
        values << pupil.at(column);
    // Names and values come from the same row, so they match in number and order. A refused row is
    // reported to the caller, who can go on with the next.
    if (const auto inserted = copy.execute(sql::insert("Quillery", pupil.columns()), values); !inserted)
        return inserted.error();
    return done;
}

} // namespace quillery::exchange
