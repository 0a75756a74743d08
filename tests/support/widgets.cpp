/*
 * Drives widgets with synthetic mouse, wheel and key events, and checks their layout. Helpers that
 * take a control's name look it up through `findWidget`, which throws when there is none. Keys go
 * to whatever has the focus at that moment, so `typeInto` moves the focus before it types. Pending
 * events are processed after each input, so that its effects are in place before the next step.
 */
#include "support/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

namespace quillery::test {

namespace {

QWidget& focused()
{
    if (QWidget* widget = QApplication::focusWidget())
        return *widget;
    throw std::runtime_error("Nothing has the focus.");
}

QString describe(const QWidget& widget)
{
    return QString(widget.metaObject()->className()) + ' ' + widget.objectName() + " \""
           + widget.property("text").toString() + '"';
}

// Accepts labels, buttons, edits, combo boxes and spin boxes that stand on their own, not the
// pieces of a larger widget, such as the line edit inside a spin box. The widget must have a
// parent, as everything from `findChildren` does.
bool isControl(const QWidget& widget)
{
    const bool kind = widget.inherits("QLabel") || widget.inherits("QAbstractButton") || widget.inherits("QLineEdit")
                      || widget.inherits("QComboBox") || widget.inherits("QAbstractSpinBox");
    const QWidget& parent = *widget.parentWidget();
    const bool partOfAnother = parent.inherits("QComboBox") || parent.inherits("QAbstractSpinBox")
                               || parent.objectName() == "qt_scrollarea_viewport";
    return kind && !partOfAnother && widget.objectName() != "xDisplay";
}

void expectRoomFor(const QWidget& control)
{
    // `geometry()` is in the parent's coordinates, as is the parent's `rect()`, so the two compare
    // directly.
    EXPECT_TRUE(control.parentWidget()->rect().contains(control.geometry())) << describe(control) << " is cut off";

    const auto* label = qobject_cast<const QLabel*>(&control);
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    // A wrapping label fits almost any width, so what counts is the height that its text needs at
    // the present width.
    if (label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << describe(control) << " is too low";
    } else if (label && !label->text().isEmpty()) {
        EXPECT_GE(label->width(), label->minimumSizeHint().width()) << describe(control) << " is too narrow";
        EXPECT_GE(label->height(), label->minimumSizeHint().height()) << describe(control) << " is too low";
    } else if (button && !button->text().isEmpty()) {
        // The flag keeps the "&" of a shortcut out of the measured width. A text 60 pixels wide
        // needs a button of at least 64.
        const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        EXPECT_GE(button->width(), textWidth + 4) << describe(control) << " is too narrow";
    } else if (button && !button->objectName().isEmpty() && button->inherits("QPushButton")) {
        // A push button without text needs a name for screen readers. One without an object name
        // is not checked.
        EXPECT_FALSE(button->accessibleName().isEmpty()) << describe(control) << " has no name";
    }
}

} // namespace

QWidget& findWidget(QWidget& parent, const QString& name)
{
    // A panel's controls lie deeper than the form's own, or inside a container that is named as one.
    QWidget* best = nullptr;
    int bestDistance = 0;
    for (QWidget* candidate : parent.findChildren<QWidget*>(name)) {
        int distance = 0;
        // Each widget between the candidate and `parent` adds 1, or 100 if it is a window or named
        // as a container. A control two plain panels down (2) thus beats one directly inside a
        // container (100). On a tie, the first one found stays.
        for (const QWidget* above = candidate->parentWidget(); above != &parent; above = above->parentWidget())
            distance += above->objectName().contains("Container") || above->isWindow() ? 100 : 1;
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    if (!best)
        throw std::runtime_error("There is no control named " + name.toStdString());
    return *best;
}

void showAndActivate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // `activateWindow()` is a request that the window system may refuse or delay, so the active
    // window is also set directly. Without one, no widget has the focus.
    QApplication::setActiveWindow(&window);
}

void click(QWidget& control)
{
    QApplication::processEvents();
    // A failed ASSERT leaves only this function; the caller carries on after the click that did
    // not happen.
    ASSERT_TRUE(control.isVisible()) << describe(control) << " is hidden";
    ASSERT_TRUE(control.isEnabled()) << describe(control) << " is disabled";
    const bool hasIndicator = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    // A check box or radio button may be wider than the part that reacts, so the click lands on
    // its indicator, near the left edge. For other controls the null point makes QTest click the
    // centre.
    QTest::mouseClick(&control, Qt::LeftButton, {}, hasIndicator ? QPoint(8, control.height() / 2) : QPoint());
    QApplication::processEvents();
}

void click(QWidget& parent, const QString& name)
{
    click(findWidget(parent, name));
}

void turnWheel(QWidget& control)
{
    const QPointF centre = control.rect().center();
    // Wheel angles are in eighths of a degree: -120 is 15 degrees, the usual notch, turned towards
    // the user.
    QWheelEvent notch(centre, control.mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&control, &notch);
    QApplication::processEvents();
}

void type(const QString& text)
{
    // The focus is looked up anew for each character, since Tab or Enter may move it. A character
    // beyond ASCII, such as a Thai letter, is sent as text with an unknown key.
    for (const QChar character : text) {
        if (character == '\n')
            QTest::keyClick(&focused(), Qt::Key_Return);
        else if (character == '\t')
            QTest::keyClick(&focused(), Qt::Key_Tab);
        else if (character.unicode() < 0x80)
            QTest::keyClick(&focused(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &focused(), Qt::Key_unknown, QString(character), {});
        QApplication::processEvents();
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&focused(), key, modifiers);
    QApplication::processEvents();
}

void typeInto(QWidget& parent, const QString& name, const QString& text)
{
    QWidget& box = findWidget(parent, name);
    ASSERT_TRUE(box.isVisible() && box.isEnabled()) << describe(box) << " cannot be reached";
    box.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // Code that runs when the previous box is left may take the focus back, and the text must not
    // end up there.
    ASSERT_TRUE(box.hasFocus()) << describe(focused()) << " keeps the focus";
    // The first character typed replaces the selection. An empty text would leave the old content,
    // hence the Delete.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void choose(QWidget& parent, const QString& name, const QString& entry)
{
    auto& box = find<QComboBox>(parent, name);
    ASSERT_TRUE(box.isVisible() && box.isEnabled()) << describe(box) << " cannot be reached";
    const int index = box.findText(entry);
    ASSERT_GE(index, 0) << name << " does not offer " << entry;
    box.setFocus(Qt::MouseFocusReason);
    box.showPopup();
    // The entry is picked in the open list and confirmed with Enter, so the box reports it as the
    // user's choice. Setting the index on the box itself would not emit `activated`.
    box.view()->setCurrentIndex(box.model()->index(index, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(box.view(), &enter);
    QApplication::processEvents();
    // The choice may have closed the form. If not, it is made active again after the list, which
    // is a window of its own.
    if (box.window()->isVisible())
        showAndActivate(*box.window());
}

QStringList entriesOf(QWidget& parent, const QString& name)
{
    const auto& box = find<QComboBox>(parent, name);
    QStringList entries;
    for (int index = 0; index < box.count(); ++index)
        entries << box.itemText(index);
    return entries;
}

QString textOf(QWidget& parent, const QString& name)
{
    const QWidget& control = findWidget(parent, name);
    // A property that the widget lacks gives an invalid variant, so the search goes on. An empty
    // text is valid and is returned.
    for (const char* property : {"text", "currentText", "plainText"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    throw std::runtime_error(name.toStdString() + " shows no text");
}

void expectTidy(QWidget& window, const QString& name)
{
    QApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("QUILLERY_PICTURES"); !folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + ".png"));

    SCOPED_TRACE(name.toStdString());
    std::vector<const QWidget*> controls;
    // `findChildren` also reaches dialogs owned by this window; the comparison of windows leaves
    // them out.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == window.window() && isControl(*widget))
            controls.push_back(widget);
    }
    for (const QWidget* control : controls) {
        expectRoomFor(*control);
        for (const QWidget* other : controls) {
            // Comparing addresses takes each pair once and never a control with itself. Only
            // siblings are compared, as their geometries share one coordinate system.
            if (other < control && other->parentWidget() == control->parentWidget()) {
                EXPECT_FALSE(other->geometry().intersects(control->geometry()))
                    << describe(*control) << " overlaps " << describe(*other);
            }
        }
    }
}

} // namespace quillery::test
