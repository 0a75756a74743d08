#pragma once

#include "support/printers.h"

#include <QWidget>

#include <stdexcept>

// Working a form as a user does. Controls are found by their object name.
namespace quillery::test {

/// The control nearest to `parent` of that name, since a panel may repeat a name of its form. Throws when there is
/// none.
QWidget& findWidget(QWidget& parent, const QString& name);

template <typename Control = QWidget>
Control& find(QWidget& parent, const QString& name)
{
    return dynamic_cast<Control&>(findWidget(parent, name));
}

void showAndActivate(QWidget& window);

/// A mouse click, which moves the focus as a real one does. Clicking what is hidden or disabled fails the test.
void click(QWidget& control);
void click(QWidget& parent, const QString& name);

/// One notch of the mouse wheel, downwards.
void turnWheel(QWidget& control);

/// Types into whatever has the focus. "\n" is Enter and "\t" is Tab.
void type(const QString& text);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Moves into a box and types over its content, without leaving it.
void typeInto(QWidget& parent, const QString& name, const QString& text);

/// Picks an entry from the open list of a combo box.
void choose(QWidget& parent, const QString& name, const QString& entry);
QStringList entriesOf(QWidget& parent, const QString& name);

/// What a label, button, box or combo box shows.
QString textOf(QWidget& parent, const QString& name);

/// Fails when a visible control is cut off, squeezed below the room its text needs or laid over another, or when a
/// picture button has no name. With QUILLERY_PICTURES set to a folder, it also saves a picture there as `name`.png.
void expectTidy(QWidget& window, const QString& name);

} // namespace quillery::test
