/*
 * Checks how the input controls hold or pass on the focus, what they take from the keyboard, and
 * how a hover button changes colour. The Controls fixture shows a form with two checked number
 * boxes, and its buttons and F2 shortcut write to one list, saved. A test can thus see whether an
 * action got past a refused value. A refusal is told in a box titled with the name of the number
 * box, so the titles show which one refused and how often.
 */
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/date_box.h"
#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "foundation/form.h"
#include "platform/dialogs.h"
#include "platform/status_popup.h"
#include "support/ui_test.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quillery::test {
namespace {

/// Two boxes that take up to 10, and several ways out of them.
class Controls : public UiTest {
protected:
    Controls()
    {
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* control : QWidgetList{first, second, tick, save, unfocusable})
            layout->addWidget(control);
        for (NumberBox* box : {first, second}) {
            new LeaveCheck(box, [this, box] {
                // An empty box counts as 0 and fits.
                const bool fits = box->value().value_or(0) <= 10;
                if (!fits)
                    form.tell({"Too high", box->objectName()});
                return fits;
            });
        }
        // A click on this button does not move the focus, so the check cannot rely on a focus
        // change to notice it.
        unfocusable->setFocusPolicy(Qt::NoFocus);
        for (Button* button : {save, unfocusable})
            onClick(button, [this] { saved.push_back(first->value()); });
        // The -1 tells the shortcut from the buttons, which store the value of the first box.
        QObject::connect(new QShortcut(Qt::Key_F2, &form), &QShortcut::activated, [this] { saved.push_back(-1); });
        showAndActivate(form);
    }

    /// Through the window, so that the focus moves before the press arrives, as with a real mouse.
    void clickAsTheDesktopDoes(QWidget* control)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&form, QPoint(8, control->height() / 2)));
        QApplication::processEvents();
    }

    // The order matters: the form refers to the session, so the session comes first. The controls
    // start without a parent and belong to the form once the constructor has put them in its
    // layout.
    Session session;
    Form form{"form", session, nullptr};
    NumberBox* first = new NumberBox("first");
    NumberBox* second = new NumberBox("second");
    QCheckBox* tick = new QCheckBox("tick");
    Button* save = new Button("save", {"save"});
    Button* unfocusable = new Button("unfocusable", {"too"});
    std::vector<std::optional<int>> saved;
};

TEST_F(Controls, ARefusedValueKeepsTheFocusAndStopsEveryWayOutWithOneMessage)
{
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"Tab", [] { type("\t"); }},
        {"Enter", [] { type("\n"); }},
        {"back Tab", [] { press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"shortcut", [] { press(Qt::Key_F2); }},
        {"button", [this] { click(*save); }},
        {"real click on a button", [this] { clickAsTheDesktopDoes(save); }},
        {"real click on a button without focus", [this] { clickAsTheDesktopDoes(unfocusable); }},
        {"real click on a tick", [this] { clickAsTheDesktopDoes(tick); }},
        {"real click on another checked box", [this] { clickAsTheDesktopDoes(second); }},
    };
    // This value is too high as well, but it was loaded and not typed. The second box must
    // therefore add no message, even when it is the one clicked.
    second->setValue(99);
    typeInto(form, "first", "11");
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        leave();
        // Queued events run before the count, so a second message that comes late is caught too.
        QApplication::processEvents();
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"first"});
        EXPECT_TRUE(first->hasFocus());
    }
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(tick->isChecked());

    // With 7 in the box the same buttons work again, and both clicks store it.
    typeInto(form, "first", "7");
    clickAsTheDesktopDoes(unfocusable);
    clickAsTheDesktopDoes(save);
    EXPECT_THAT(saved, testing::ElementsAre(7, 7));
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
}

TEST_F(Controls, ARealMessageBoxDoesNotLetTheClickThroughOrRepeat)
{
    Dialogs::setCurrent(nullptr);
    int boxes = 0;
    QTimer reader;
    // The click does not return while the box is open, so a timer has to close it from inside that
    // loop. It counts each box it closes, so a repeated message would give more than 1.
    reader.callOnTimeout([&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->reject();
        }
    });
    reader.start(1);

    typeInto(form, "first", "11");
    clickAsTheDesktopDoes(save);
    // The focus can only be checked in an active window, so the form is activated again after the
    // box.
    showAndActivate(form);
    QApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(saved.empty());
    // The box came between press and release, and the button must not be left pressed.
    EXPECT_FALSE(save->isDown());
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(Controls, AValueThatTheUserNeverEnteredOrCannotChangeIsNotChecked)
{
    // The 99 is loaded and never typed, so the first save goes through.
    second->setValue(99);
    click(*save);
    typeInto(form, "first", "11");
    // The 11 was typed, but the user can no longer correct it in a read-only box, so the second
    // save goes through as well.
    first->setReadOnly(true);
    click(*save);
    EXPECT_EQ(saved.size(), 2);
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
}

TEST_F(Controls, ClosingTheFormChecksNothing)
{
    typeInto(form, "first", "11");
    // Closing takes the focus from a box with a refused value, yet no message may appear.
    form.reject();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
}

TEST_F(Controls, EnterMovesOnAndEscapeDoesNotClose)
{
    // The first Enter goes to the second box and the next one to the tick, with nothing saved on
    // the way.
    typeInto(form, "first", "1\n2\n");
    EXPECT_EQ(second->value(), 2);
    EXPECT_TRUE(tick->hasFocus());
    press(Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(saved.empty());
    // From the tick, one Enter reaches the save button and the other presses it, which makes one
    // save.
    type("\n\n");
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(Controls, ANumberBoxHoldsWhatIsLoadedAndLimitsOnlyTyping)
{
    // None, a number longer than typing allows, and 0 must come through focus, Tab, hiding and
    // showing unchanged. An empty box must not turn into 0.
    for (const std::optional<int> loaded : {std::optional<int>(), std::optional(-12345), std::optional(0)}) {
        first->setValue(loaded);
        first->setFocus();
        type("\t");
        first->hide();
        first->show();
        EXPECT_EQ(first->value(), loaded);
    }
    // The letters and the point are dropped, and the 3 no longer fits after -12.
    typeInto(form, "first", "-ก1x.23");
    EXPECT_EQ(first->value(), -12);
    typeInto(form, "first", "");
    EXPECT_EQ(first->value(), std::nullopt);
    // Stepping up from an empty box starts at 0 and gives 1. The two steps down then go to 0 and
    // stop there.
    press(Qt::Key_Up);
    EXPECT_EQ(first->value(), 1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(first->value(), 0) << "stepping never makes a pupil absent";
    first->setValue(3);
    // A whole page down from 3 also ends at 0, not below it.
    press(Qt::Key_PageDown);
    EXPECT_EQ(first->value(), 0);
}

TEST_F(Controls, ADateTypedFullPassesTheFocusOnUnlessItIsNoDate)
{
    auto* date = new QLineEdit;
    date->setObjectName("date");
    makeDateBox(date);
    form.layout()->addWidget(date); // last in the focus chain, so the focus moves on to the first box
    date->show();

    // Only digits are typed, and the slashes are put in by the box. The eighth digit completes the
    // date and moves the focus.
    typeInto(form, "date", "0512");
    EXPECT_TRUE(date->hasFocus()) << "a date half typed keeps the focus";
    type("2567");
    EXPECT_EQ(date->text(), "05/12/2567");
    EXPECT_TRUE(first->hasFocus());

    // There is no 31 February, so the full date is refused with a status text and keeps the focus.
    typeInto(form, "date", "31022567");
    QApplication::processEvents();
    EXPECT_EQ(statusText(), "กรอกข้อมูล วัน/เดือน/ปี ไม่ถูกต้อง");
    EXPECT_TRUE(date->hasFocus());
    // The year 2567 is 2024, a leap year, so this day exists.
    typeInto(form, "date", "29022567");
    EXPECT_TRUE(first->hasFocus());
}

TEST(HoverButton, IsStrongerUnderThePointer)
{
    HoverButton button(HoverButton::gbutton, "Gbutton1", {"go"});
    // The events are sent straight to the button, so the result does not depend on where the real
    // pointer is.
    const auto colourAfter = [&button](QEvent&& event) {
        QApplication::sendEvent(&button, &event);
        return button.palette().button().color();
    };
    EXPECT_EQ(colourAfter(QEnterEvent({}, {}, {})), QColor(151, 255, 151));
    EXPECT_EQ(colourAfter(QEvent(QEvent::Leave)), QColor(202, 255, 202));
    // From now on the colour of entering stays after the pointer leaves, so Leave gives 151 and no
    // longer 202.
    button.keepEnteredColour();
    colourAfter(QEnterEvent({}, {}, {}));
    EXPECT_EQ(colourAfter(QEvent(QEvent::Leave)), QColor(151, 255, 151));
}

} // namespace
} // namespace quillery::test
