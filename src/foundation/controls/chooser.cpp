/*
 * Narrows the ways a drop-down list can change: four keys open the popup, and other keys and the
 * wheel are left for the parent widget.
 */
#include "foundation/controls/chooser.h"

#include "foundation/theme.h"

#include <QKeyEvent>

namespace quillery {

Chooser::Chooser(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    // Takes focus by Tab and click but not by wheel, which a plain QComboBox accepts.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(22);

    // A locked list still says what was chosen.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, theme::kInk);
    setPalette(colours);
}

void Chooser::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Space || key == Qt::Key_F4)
        showPopup();
    else
        event->ignore();
}

void Chooser::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace quillery
