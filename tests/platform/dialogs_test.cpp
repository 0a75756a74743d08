/*
 * Opens real modal boxes and answers them with simulated keys or direct calls. A box blocks its
 * caller in an event loop of its own, so a test first queues its input with whenShown and then
 * opens the box, inside whose loop the input runs. The status popup does not block and is read
 * from the window's child widgets.
 */
#include "platform/dialogs.h"

#include "platform/files.h"
#include "platform/status_popup.h"
#include "support/widgets.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real boxes, which every other test replaces by scripted ones.
namespace quillery::test {
namespace {

void whenShown(std::function<void(QWidget&)> use)
{
    // A zero timer waits for the next event loop, which is that of the box opened straight after.
    // A modal box must be open by then, since the pointer is used unchecked.
    QTimer::singleShot(0, [use = std::move(use)] {
        QWidget& box = *QApplication::activeModalWidget();
        showAndActivate(box);
        use(box);
    });
}

TEST(MessageBox, AnswersWithTheButtonOrKeyUsed)
{
    // With no preferred answer Return takes the first button, Yes or Abort, while Escape takes No,
    // Cancel or Ignore.
    const struct {
        Buttons buttons;
        std::optional<Answer> preferred;
        Qt::Key key;
        Answer answer;
    } cases[] = {
        {Buttons::YesNo, {}, Qt::Key_Return, Answer::Yes},
        {Buttons::YesNo, Answer::No, Qt::Key_Return, Answer::No},
        {Buttons::YesNo, {}, Qt::Key_Escape, Answer::No},
        {Buttons::YesNoCancel, {}, Qt::Key_Escape, Answer::Cancel},
        {Buttons::AbortRetryIgnore, {}, Qt::Key_Return, Answer::Abort},
        {Buttons::AbortRetryIgnore, {}, Qt::Key_Escape, Answer::Ignore},
    };
    for (const auto& test : cases) {
        whenShown([&](QWidget&) { press(test.key); });
        EXPECT_EQ(showMessage(nullptr, {"?", "", Icon::Question, 0, test.buttons, test.preferred}), test.answer);
    }
}

TEST(MessageBox, ATimeOutIsNoYes)
{
    // The 1 is the time-out, where the cases above have 0 for none. Nothing presses a key here,
    // and confirm counts running out of time as a refusal.
    const Message question{"?", "", Icon::Question, 1, Buttons::YesNo};
    EXPECT_EQ(showMessage(nullptr, question), Answer::TimedOut);
    EXPECT_FALSE(confirm(nullptr, question));
}

TEST(MessageBox, ShowsOutsideTextAsItIs)
{
    whenShown([](QWidget& shown) {
        auto& box = dynamic_cast<QMessageBox&>(shown);
        EXPECT_EQ(box.text(), "<b>%2</b>\n7\nend");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        press(Qt::Key_Return);
    });
    // Values go in once: the %2 inside the first value stays, while the template's own %2 becomes
    // 7. Both \r\n and a lone \r become \n.
    showMessage(nullptr, Message{"%1\r\n%2\rend"}.with("<b>%2</b>", 7));
}

TEST(InputBox, GivesTheTextOnlyWhenItIsConfirmed)
{
    whenShown([](QWidget&) { type("[ก1]\n"); });
    EXPECT_EQ(askText(nullptr, {"?"}), "[ก1]");
    whenShown([](QWidget&) { press(Qt::Key_Escape); });
    EXPECT_FALSE(askText(nullptr, {.initialText = "x"}));
    EXPECT_FALSE(askText(nullptr, {.initialText = "x", .timeoutMs = 1}));
}

TEST(FileDialog, GivesThePathAsPicked)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(replaceFile(folder.filePath("ค1#2.ACCDB"), "x"));
    const FileRequest request{.start = folder.path(), .filter = "ACCDB (*.accdb)"};
    whenShown([](QWidget& dialog) {
        // Qt's own file dialog gives its line edit this object name, so the test needs that dialog
        // and not one of the platform.
        find<QLineEdit>(dialog, "fileNameEdit").setText("ค1#2.ACCDB");
        dynamic_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(pickFile(nullptr, request), folder.filePath("ค1#2.ACCDB"));
    whenShown([](QWidget&) { press(Qt::Key_Escape); });
    EXPECT_FALSE(pickFile(nullptr, request));
}

TEST(StatusPopup, ShowsTheLastTextUntilAKeyOrItsTimeOut)
{
    QLineEdit window;
    window.resize(600, 400);
    showAndActivate(window);
    const auto shown = [&window] {
        const auto* label = window.findChild<QLabel*>("xDisplay");
        return label && label->isVisible() ? label->text() : QString();
    };

    xDisplay("first");
    // The second text replaces the first and is cut from 300 letters to 255.
    xDisplay(QString(300, u'ก'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QString(255, u'ก'); }));
    type("a");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(window.text(), "a") << "the key still does its work";

    xDisplay("brief", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusText().isEmpty() && shown().isEmpty(); }));
}

} // namespace
} // namespace quillery::test
