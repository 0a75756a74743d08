/*
 * Checks the readers that turn a spreadsheet value into a nullable cell. The tests hand
 * expectOutcomes() a reader with a table of inputs, and outcome() folds the optional cell into one
 * string. A refusal, a null and a text can thus stand side by side in the tables.
 */
#include "exchange/cell_readers.h"

#include "support/printers.h"

namespace quillery::exchange {

namespace {

/// "error", "null", or the value.
QString outcome(const std::optional<Cell>& cell)
{
    return !cell ? "error" : cell->isNull() ? "null" : cell->text();
}

void expectOutcomes(CellReader read, const std::vector<std::pair<SheetValue, QString>>& cases)
{
    for (int index = 0; const auto& [cell, expected] : cases)
        EXPECT_EQ(outcome(read(cell)), expected) << "case " << index++;
    // Whatever the reader, an empty value is a null and a value of another type is refused, so the
    // tables need not list these two.
    EXPECT_EQ(outcome(read({})), "null");
    EXPECT_EQ(outcome(read(OtherValue())), "error");
}

TEST(CellReaders, AMarkIsANumberRoundedHalfUp)
{
    // Halves go up, not away from zero: 7.5 gives 8, but -1.5 gives -1.
    expectOutcomes(
        markFrom,
        {{7.5, "8"}, {7.49, "7"}, {-1.0, "-1"}, {-1.5, "-1"}, {999.0, "999"}, {1e12, "error"}, {"7", "error"}});
}

TEST(CellReaders, AGradeIsATextOrANumberThatFits)
{
    // Three characters fit. A longer text is cut, but 3.25 is refused, since cutting would change
    // the number.
    expectOutcomes(gradeFrom,
                   {{4.0, "4"}, {3.5, "3.5"}, {3.25, "error"}, {"มส ", "มส"}, {"abcd", "abc"}, {"  ", "null"}});
}

TEST(CellReaders, ALiteracyRatingIsOnTheScale)
{
    // Rounding comes before the range check: -0.4 becomes 0 and fits, while 3.5 becomes 4 and is
    // over the top of 3.
    expectOutcomes(literacyRatingFrom, {{"0", "0"},
                                        {"3 ", "3"},
                                        {2.5, "3"},
                                        {-0.4, "0"},
                                        {"", "null"},
                                        {3.5, "error"},
                                        {7.0, "error"},
                                        {10.0, "error"},
                                        {-1.0, "error"},
                                        {"4", "error"},
                                        {"x", "error"}});
}

TEST(CellReaders, ACharacteristicsRatingIsAnyTwoCharacters)
{
    expectOutcomes(qualityRatingFrom, {{2.5, "3"}, {7.0, "7"}, {"123", "12"}, {"a' ", "a`"}, {" ", "null"}});
}

} // namespace

} // namespace quillery::exchange
