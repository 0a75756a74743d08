#include "screening/eq_store.h"

#include "foundation/eq_items.h"
#include "platform/sql.h"
#include "screening/screening_store.h"

namespace quillery::screening {

namespace {

QStringList columnsOfYear(int yearSlot)
{
    QStringList names;
    for (const EqCell cell : kEqCells) {
        for (const EqColumn column : kEqColumns)
            names << eqColumnName(yearSlot, cell, column);
    }
    return names;
}

} // namespace

const ScreeningTable& eqTable()
{
    static const QStringList spare{"EQ_A", "EQ_B", "EQ_C"};
    static const ScreeningTable table{
        "EQ",
        columnsOfType(kIntegerType, columnsOfYear(1) + columnsOfYear(2) + columnsOfYear(3) + spare)
            << ColumnDefinition{"Questionnaire", textType(100)},
        "EQ2_22C"};
    return table;
}

QString eqColumnName(int yearSlot, EqCell cell, EqColumn column)
{
    return "EQ" + QString::number(yearSlot) + '_' + cell.code() + letterOf(column);
}

Result<StoredEq> readEq(Connection& connection, int yearSlot, const QString& id)
{
    const auto rows = readResults(connection, "EQ", columnsOfYear(yearSlot) << "Questionnaire", id);
    if (!rows)
        return rows.error();

    StoredEq stored{.questionnaire = rows->isEmpty() ? QString() : (*rows)[0].text("Questionnaire")};
    for (const EqColumn column : kEqColumns) {
        for (int cell = 0; cell < kEqCellCount; ++cell) {
            stored.figures[column][cell] =
                rows->isEmpty() ? 0 : (*rows)[0].integer(eqColumnName(yearSlot, kEqCells[cell], column));
        }
    }
    return stored;
}

Assignments eqUpdate(int yearSlot, const EqScores& scores)
{
    Assignments update;
    for (const EqColumn column : kEqColumns) {
        for (int cell = 0; cell < kEqCellCount; ++cell)
            update.add(eqColumnName(yearSlot, kEqCells[cell], column), scores[column][cell]);
    }
    return update;
}

int insertStandardEqItems(Connection& connection)
{
    const Table items = standardEqItems();
    int inserted = 0;
    for (const Row& item : items) {
        QVariantList values;
        for (const QString& column : items.columns())
            values << item.value(column);
        if (connection.execute(sql::insert("tabqeq", items.columns()), values))
            ++inserted;
    }
    return inserted;
}

} // namespace quillery::screening
