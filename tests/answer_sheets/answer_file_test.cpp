/*
 * Tests the text side of the answer sheets: finding the key row and its columns, turning a
 * scanner's comma-separated lines into fixed-column rows, and taking a row apart for editing and
 * putting it together again. Columns count from 1, and both ends belong to the range.
 */
#include "answer_sheets/answer_file.h"

#include "answer_sheets/editable_sheet.h"
#include "answer_sheets/scanner_file.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace quillery::answer_sheets {
namespace {

TEST(KeyRow, GivesTheColumnsAndTheKindOfChoices)
{
    using enum ChoiceType;
    // The kinds expected after an empty row agree with a count that runs on over line breaks, two
    // characters each: the "b" of "00101b" is then the eighth, where the answers start, while
    // "00101  ก" has a blank there and gives digits.
    const struct {
        QStringList rows;
        AnswerColumns columns;
        std::optional<ChoiceType> type;
    } cases[] = {
        {{"00000  1234", "00101  1234"}, {{1, 5}, {8, 11}}, Digits},
        {{"00101  1", "00000 AB CD", "00102 b"}, {{1, 5}, {7, 8}}, Latin},
        {{"0000000  กข", "0010100  ขก"}, {{1, 7}, {10, 11}}, Thai},
        {{"00000  AB"}, {{1, 5}, {8, 9}}, Digits},
        {{"00000  AB", "", "00101  ก"}, {{1, 5}, {8, 9}}, Digits},
        {{"00000  AB", "", "00101b"}, {{1, 5}, {8, 9}}, Latin},
        {{"00000ABC", "00101ABC"}, {{1, 5}, {6, 8}}, std::nullopt},
        {{"00000  ", "00101  A"}, {{1, 5}, {0, 0}}, std::nullopt},
        {{"00101  1234"}, {{1, 5}, {6, 0}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join('|').toStdString());
        EXPECT_EQ(findKeyRow(c.rows).columns, c.columns);
        EXPECT_EQ(findKeyRow(c.rows).choiceType, c.type);
    }
}

/// A record of the quiz "1", a name that also occurs all over the heading and the data.
QString record(const QString& id, const QStringList& answers, const QStringList& keys = {})
{
    // Eleven heading fields with the ID as the fifth, then four an item: answer, key and two
    // fillers. `keys.value` gives an empty field past the end of `keys`.
    QString line = "1,class 1,Ann,Lee," + id + ",1,1,1,1,1,1";
    for (qsizetype item = 0; item < answers.size(); ++item)
        line += ',' + answers[item] + ',' + keys.value(item) + ",1,1";
    return line;
}

TEST(ScannerFile, GivesEveryItemOneColumn)
{
    const QStringList lines{"Quiz,Stu1,Key1,Points1",
                            record("", {"A", "B", "C", "D", "ก", "", ""}, {"A", "", "BC", " D ", "ก", " ", ""}),
                            record(" 101 ", {"AB", "B", " ", " c", "ข"}),
                            "",
                            record("6700102", {"A", "B"}),
                            record("00103", {"1", "2", "3", "4", "5", "1", "2"}),
                            "1,broken,inside,ID,00",
                            "04,1,1,1,1,1,1,A,,1,1",
                            "1,cut,off"};
    EXPECT_EQ(quizNameOf(lines), "1");
    // The first record's keys make the key row: "BC" and the empty key become 0, " D " is trimmed,
    // and the rows end before the two blank keys. "6700102" keeps its last five digits, the ID
    // broken over two lines is joined as "00 04", and the record cut short still gives a row of
    // zeros.
    EXPECT_EQ(convertedRows(lines, "1"), (QStringList{"00000  A00Dก", "00000  ABCDก", "00101  0B0cข", "00102  AB000",
                                                      "00103  12345", "00 04  A0000", "00000  00000"}));
}

TEST(ScannerFile, NeedsAQuizNameOnLineTwo)
{
    EXPECT_EQ(quizNameOf({"heading", QString(99, 'q') + ",x"}), QString(99, 'q'));
    for (const QString& line : {QString(100, 'q') + ",x", QString(",x"), QString("no comma"), QString()})
        EXPECT_EQ(quizNameOf({"head,ing", line, "quiz,x"}), std::nullopt);
    EXPECT_EQ(quizNameOf({"head,ing"}), std::nullopt);
}

TEST(EditableSheet, IsWrittenBackInItsColumns)
{
    const QString sixty(60, '1');
    // Answers up to the sixtieth are padded to their columns; further ones end at the last answer,
    // or in one blank when there is none.
    const struct {
        AnswerColumns columns;
        QString read, written;
    } cases[] = {
        {{{1, 5}, {8, 11}}, "101    aก", "00101  Aก  "},
        {{{1, 5}, {8, 11}}, "101", "00101      "},
        {{{1, 3}, {4, 5}}, "10112", "10112"},
        {{{1, 5}, {8, 87}}, "00101  " + sixty + "2 3  ", "00101  " + sixty + "2 3"},
        {{{1, 5}, {8, 87}}, "00101  " + sixty, "00101  " + sixty + ' '},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOf(editableSheet(1, c.read, c.columns), c.columns), c.written);
}

TEST(EditableSheet, KeepsWhatHasNoCell)
{
    const AnswerColumns columns{{3, 9}, {12, 261}};
    const QString unshown = QString(130, '3') + " note";
    // ID columns 3 to 9 hold "0010167", of which the cell takes five. Of the 250 answer columns
    // 120 have cells, so the 130 threes and the note must come back untouched; "22" is padded to
    // 60 to keep them in place.
    EditableSheet sheet = editableSheet(1, "7 0010167*-" + QString(120, '1') + unshown, columns);
    EXPECT_EQ(sheet.id, "00101");
    sheet.id = "102";
    sheet.singleAnswers[0] = '5';
    sheet.furtherAnswers = "22";
    EXPECT_EQ(rowOf(sheet, columns), "7 0010267*-5" + QString(59, '1') + QString("22").leftJustified(60) + unshown);
}

} // namespace
} // namespace quillery::answer_sheets
