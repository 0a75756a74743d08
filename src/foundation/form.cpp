#include "foundation/form.h"

#include "platform/dialogs.h"
#include "platform/status_popup.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

namespace quillery {

Form::Form(const QString& name, Session& session, QWidget* parent) : QDialog(parent), m_session(session)
{
    setObjectName(name);
}

void Form::run()
{
    setUp();
    // Hiding a dialog ends its modal loop, so after `whileHidden` the loop is entered again.
    while (!m_closed && !m_session.isShutDown) {
        runModal(*this);
        if (!std::exchange(m_wasHidden, false))
            break;
    }
}

void Form::whileHidden(const std::function<void()>& action)
{
    m_wasHidden = true;
    hide();
    const auto showAgain = qScopeGuard([this] {
        // The shutdown closes only the windows that it can see.
        if (m_session.isShutDown)
            reject();
        if (m_closed)
            return;
        show();
        activateWindow();
    });
    action();
}

Answer Form::tell(const Message& message)
{
    return showMessage(isVisible() ? this : parentWidget(), message);
}

bool Form::ask(const Message& question)
{
    return confirm(isVisible() ? this : parentWidget(), question);
}

void Form::closeWith(const Message& message)
{
    tell(message);
    reject();
}

void Form::done(int result)
{
    m_closed = true;
    hideStatus();
    QDialog::done(result);
}

void Form::setFrameless(QSize size, QColor background)
{
    m_background = background;
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(size);
    // A dialog that places itself allows for a title bar.
    const QRect area = parentWidget() ? parentWidget()->window()->geometry() : screen()->geometry();
    move(area.center() - rect().center());
}

void Form::coverMainWindow(QSize size, QColor background)
{
    setFrameless(size, background);

    QPoint corner = parentWidget() ? parentWidget()->window()->geometry().topLeft() : QPoint();
    // The earlier forms are taller than the main window, and without a title bar they could not be dragged into view.
    const QRect desktop = screen()->geometry();
    corner.rx() = std::max(desktop.left(), std::min(corner.x(), desktop.right() + 1 - size.width()));
    corner.ry() = std::max(desktop.top(), std::min(corner.y(), desktop.bottom() + 1 - size.height()));
    move(corner);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Closing asks nothing, so a stray Escape must not close: it would take a class's unsaved marks with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        focusNextChild();
    else if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void Form::paintEvent(QPaintEvent* /*event*/)
{
    // Painted, not set in the palette, from which every control on the form would inherit it.
    if (m_background.isValid())
        QPainter(this).fillRect(rect(), m_background);
}

} // namespace quillery
