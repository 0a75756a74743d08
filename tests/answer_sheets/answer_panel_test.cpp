#include "answer_sheets/answer_panel.h"

#include "foundation/form.h"
#include "platform/files.h"
#include "support/record_test.h"
#include "task_form/pupil_grid.h"

#include <QVBoxLayout>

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

    void open(const QStringList& lines)
    {
        ASSERT_TRUE(writeLines(recordFolder() + "/ค21101_UM01_2.TXT", lines));
        dialogs.answer(Answer::Yes);
        click(form, "AnswerSheet");
    }

    Form form{"form", session, nullptr};
};

TEST_F(AnswerPanelTest, ReadsTheKindOfChoicesFromTheTextAfterTheKeyRow)
{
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

} // namespace
} // namespace quillery::test
