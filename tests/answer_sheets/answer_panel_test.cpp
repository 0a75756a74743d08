/*
 * Drives the answer panel on a form: a test writes a sheet file into the record folder, queues the
 * dialog answers and clicks the open button, then reads the widgets and the grid by name. The
 * file's name has to match the column the panel is set to, here subject ค21101 and test UM01_2.
 */
#include "answer_sheets/answer_panel.h"

#include "foundation/form.h"
#include "platform/files.h"
#include "support/grids.h"
#include "support/record_test.h"
#include "task_form/pupil_grid.h"

#include <QVBoxLayout>

#include <ranges>

namespace quillery::test {
namespace {

using namespace answer_sheets;

/// The panel on a bare form, open for sub-part 2 of unit 1.
class AnswerPanelTest : public RecordTest {
protected:
    AnswerPanelTest()
    {
        auto* grid = new PupilGrid("GridX", 29, {}, {ValueColumn{.name = "UM2"}});
        auto* panel = new AnswerPanel(form, *grid, {});
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(panel->openButton());
        layout->addWidget(grid);
        layout->addWidget(panel);
        panel->setOpenColumn(MarkColumn{.testName = "UM01_2", .fullMark = 10, .headers = {.subjectCode = "ค21101"}});
        form.show();
    }

    /// Answers Yes to the question whether to go on with the file, then `answers`.
    void open(const QStringList& lines, std::initializer_list<Answer> answers = {})
    {
        // An ASSERT ends only this helper, not the test that called it. The answers are queued
        // before the click because the dialogs come up during it.
        ASSERT_TRUE(writeLines(recordFolder() + "/ค21101_UM01_2.TXT", lines));
        dialogs.answer(Answer::Yes);
        for (const Answer answer : answers)
            dialogs.answer(answer);
        click(form, "AnswerSheet");
    }

    Form form{"form", session, nullptr};
};

TEST_F(AnswerPanelTest, ReadsTheKindOfChoicesFromTheTextAfterTheKeyRow)
{
    // The same key gives three kinds of choices, so its own letters don't decide; the rows after
    // it do.
    const std::pair<QStringList, QString> cases[] = {
        {{"00000  ABCD", "00101  abcd", "00102  ABCD"}, "ABCDE"},
        {{"00000  ABCD", "", "00101  abcd", "00102  ABCD"}, "12345"},
        {{"00000  ABCD", "", "00101ข", "00102  ABCD"}, "กขคงจ"},
    };
    for (const auto& [lines, kind] : cases) {
        open(lines);
        EXPECT_EQ(textOf(form, "Choice_Type"), kind) << lines.join('|').toStdString();
        EXPECT_EQ(textOf(form, "AnswersSheet"), "ABCD");
    }
}

TEST_F(AnswerPanelTest, GivesAStoredAnalysisBackInRankOrderWhateverOrderTheFileKeeps)
{
    // Item count and columns agree with the file opened below, whose key fills columns 8 to 11.
    change(
        "INSERT INTO ItemInformation (ItemName, nItemNumber, nFullMark, ColID1, ColID2, ColAns1, ColAns2, "
        "Choice_Type, Choice_Item, Group_Type, AnswersSheet) VALUES ('UM01_2', 4, 10, 1, 5, 8, 11, 1, 5, 1, '1234')");
    // As an analysis of eight sheets at 27 per cent ranks them, ties at both group boundaries.
    const struct {
        QString id;
        int mark, group;
    } ranked[] = {{"00103", 10, 2}, {"00101", 8, 2}, {"00106", 8, 0}, {"00102", 6, 0},
                  {"00108", 5, 0},  {"00105", 3, 0}, {"00104", 3, 1}, {"00107", 0, 1}};
    // Stored last rank first, so reading in insertion order would fail. Neither mark nor ID gives
    // the order alone: at mark 3, 00105 of the middle group 0 stands before 00104 of the bottom
    // group 1.
    for (const auto& sheet : std::views::reverse(ranked)) {
        change("INSERT INTO ItemAnswerSheet (ItemName, ID, aMark, aGroup, AnswersSheet) VALUES ('UM01_2', ?, ?, ?, ?)",
               {sheet.id, sheet.mark, sheet.group, "1234"});
    }

    // The file has one pupil, so the eight rows expected below can come only from the table.
    open({"00000  1234", "00101  1234"}, {Answer::No});

    QStringList ids, marks, groups;
    for (const auto& sheet : ranked) {
        ids << sheet.id;
        marks << QString::number(sheet.mark);
        groups << QString::number(sheet.group);
    }
    EXPECT_EQ(gridColumn(form, 0, "Grid1"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(gridColumn(form, 1, "Grid1"), ids);
    EXPECT_EQ(gridColumn(form, 3, "Grid1"), marks);
    EXPECT_EQ(gridColumn(form, 5, "Grid1"), groups);
}

} // namespace
} // namespace quillery::test
