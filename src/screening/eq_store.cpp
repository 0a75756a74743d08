/*
 * Maps scores to the columns of the "EQ" table and back. An EqYear lists the 39 figure columns of
 * one year slot once, in a fixed order, and both reading and updating go by position in that list.
 * Reading keeps an empty column apart from a 0 until StoredEq::scores() merges the two for
 * calculation.
 */
#include "screening/eq_store.h"

#include "foundation/eq_items.h"
#include "platform/sql.h"
#include "screening/screening_store.h"

#include <algorithm>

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
    // Three year slots of 39 columns each, but a single `Questionnaire` for all of them. Its
    // longest content, "EQ2B=" and 60 digits, is 65 characters.
    static const ScreeningTable table{
        "EQ",
        columnsOfType(kIntegerType, columnsOfYear(1) + columnsOfYear(2) + columnsOfYear(3) + spare)
            << ColumnDefinition{"Questionnaire", textType(100)},
        "EQ2_22C"};
    return table;
}

QString eqColumnName(int yearSlot, EqCell cell, EqColumn column)
{
    // Slot 2 gives "EQ2_21A" for a sub-scale and "EQ2_A" for the whole, whose code is empty.
    return "EQ" + QString::number(yearSlot) + '_' + cell.code() + letterOf(column);
}

EqScores StoredEq::scores() const
{
    EqScores scores{};
    for (const EqColumn column : kEqColumns)
        std::ranges::transform(figures[column], scores[column].begin(), [](auto figure) { return figure.value_or(0); });
    return scores;
}

EqYear::EqYear(int slot) : m_slot(slot)
{
    // Measurement outside, cell inside: storedIn() and update() count on this order. Index 17 is
    // 17 / 13 = 1, After, and 17 % 13 = 4, sub-scale 21, so in slot 2 it must be "EQ2_21B".
    for (const EqColumn column : kEqColumns) {
        for (const EqCell cell : kEqCells)
            m_figures << eqColumnName(slot, cell, column);
    }
}

StoredEq EqYear::storedIn(const Row& row) const
{
    StoredEq stored{.questionnaire = row.text("Questionnaire")};
    for (int index = 0; index < m_figures.size(); ++index)
        stored.figures[index / kEqCellCount][index % kEqCellCount] = row.integer(m_figures[index]);
    return stored;
}

Result<StoredEq> EqYear::read(Connection& connection, const QString& id) const
{
    auto rows = readResults(connection, "EQ", columns(), id);
    if (!rows)
        return rows.error();
    // A pupil without a record gets a row with 0 for the figures, so the caller sees no difference
    // from one who has scored nothing.
    return storedIn(rows->isEmpty() ? rows->append(QVariantList(m_figures.size(), 0)) : (*rows)[0]);
}

Assignments EqYear::update(const EqScores& scores) const
{
    Assignments assignments{m_figures};
    // Values are matched to the columns by position, so the three sets follow one another just as
    // the constructor listed them.
    for (const EqFigures& figures : scores)
        assignments.values << QVariantList(figures.begin(), figures.end());
    return assignments;
}

Assignments EqYear::update(const EqScores& scores, EqColumn measurement, const QList<int>& answers) const
{
    Assignments assignments = update(scores);
    // Overwrites the answers of whichever year and measurement were kept before; their scores stay
    // in columns of their own.
    assignments.add("Questionnaire", packEqAnswers(m_slot, measurement, answers));
    return assignments;
}

int insertStandardEqItems(Connection& connection)
{
    const Table items = standardEqItems();
    int inserted = 0;
    for (const Row& item : items) {
        QVariantList values;
        for (const QString& column : items.columns())
            values << item.value(column);
        // A row that fails is left out of the count and does not stop those after it.
        if (connection.execute(sql::insert("tabqeq", items.columns()), values))
            ++inserted;
    }
    return inserted;
}

} // namespace quillery::screening
