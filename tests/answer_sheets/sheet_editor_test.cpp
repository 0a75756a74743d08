/*
 * Drives the answer sheet editor by mouse and keyboard and checks the files that it leaves behind.
 * A script handed to inEditor acts while run() holds the form open, so the file checks come after
 * inEditor returns. The tests cover a good save with its backup, a cancelled edit and a save that
 * fails.
 */
#include "answer_sheets/sheet_editor.h"

#include "answer_sheets/messages.h"
#include "platform/files.h"
#include "support/grids.h"
#include "support/record_test.h"

#include <QDir>
#include <QTest>

namespace quillery::test {
namespace {

using namespace answer_sheets;
using testing::ElementsAre;
using testing::IsEmpty;

class SheetEditorTest : public RecordTest {
protected:
    // Columns of the grid: First is the column of answer 1, so Further - 1 is that of answer 60,
    // and Further holds answers 61-120 together.
    enum Section { Number, Id, First, Further = First + 60 };

    void SetUp() override { ASSERT_TRUE(writeText(path("T.TXT"), original)); }

    QString path(const QString& name) const { return recordFolder() + '/' + name; }
    QString contents(const QString& name) const { return *readText(path(name)); }

    void inEditor(std::function<void(QDialog&)> use)
    {
        dialogs.inForm("ledra2_answersheet", std::move(use));
        // Characters 1 to 5 of a line are the ID and 8 to 11 the four answers. The name differs in
        // case from the file on disk, which must be found all the same.
        SheetEditor({recordFolder(), "T.Txt"}, {{1, 5}, {8, 11}}, session, nullptr).run();
    }

    // Has a blank line and a last line that is short and unended; a save drops the one and
    // completes the other.
    const QString original = "00000  ABCD\r\n  \r\n00101  abก";
};

TEST_F(SheetEditorTest, CorrectsAndAddsSheetsFromTheKeyboardAndKeepsABackup)
{
    inEditor([&](QDialog& form) {
        EXPECT_EQ(gridHeaders(form, Number, First, "Grid1"), (QStringList{"ลำดับ", "หมายเลข", "1"}));
        EXPECT_EQ(gridHeaders(form, Further - 1, Further, "Grid1"), (QStringList{"60", "61-120"}));
        EXPECT_EQ(gridColumn(form, First + 1, "Grid1"), (QStringList{"B", "B"}));

        clickCell(form, 1, Number, "Grid1");
        type("38\t");
        clickCell(form, 1, First, "Grid1");
        QTest::keyClick(&find(form, "Grid1"), '2', Qt::AltModifier); // a pad's hot key is no answer
        type("d");
        press(Qt::Key_Delete);
        click(form, "Rbutton2");
        EXPECT_EQ(gridColumn(form, Number, "Grid1"), (QStringList{"1", "38", "39"}));
        EXPECT_EQ(gridColumn(form, Id, "Grid1").last(), "XXXXX");
        type("102\nกขคงจ");
        expectTidy(form, "ledra2_answersheet");

        click(form, "Rbutton2");
        type("103"); // and still being typed
        click(form, "Rbutton3");
        EXPECT_FALSE(form.isVisible());
    });
    // In 00101 the d replaced a and moved on, so Delete cleared b. In 00102 the fifth letter found
    // no room. The typed number 38 is not stored.
    const QString saved = "00000  ABCD\r\n00101  d ก \r\n00102  กขคง\r\n00103      \r\n";
    EXPECT_EQ(contents("T.TXT"), saved);
    EXPECT_EQ(contents("T.Bak"), original);
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(answer_sheets::messages::fileSaved.with(path("T.Txt"))));

    inEditor([](QDialog& form) { click(form, "Rbutton3"); });
    EXPECT_EQ(contents("T.Bak"), saved);
}

TEST_F(SheetEditorTest, CancellingWritesNothing)
{
    inEditor([](QDialog& form) {
        click(form, "Rbutton2");
        click(form, "Rbutton1");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(contents("T.TXT"), original);
    EXPECT_FALSE(findFile(recordFolder(), {"T.Bak"}));
}

TEST_F(SheetEditorTest, ASaveThatFailsKeepsTheFileAndTheEdits)
{
    // A folder in the place of the backup makes the save fail.
    ASSERT_TRUE(QDir().mkdir(path("T.Bak")));
    int faults = 0;
    setFaultHandler([&faults](const Fault&) {
        ++faults;
        return Recovery::GiveUp;
    });
    inEditor([](QDialog& form) {
        click(form, "Rbutton2");
        click(form, "Rbutton3");
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(contents("T.TXT"), original);
    EXPECT_THAT(dialogs.takeMessages(), IsEmpty());
}

} // namespace
} // namespace quillery::test
