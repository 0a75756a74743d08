/*
 * Shows a short text over the active window through one popup object shared by the whole program.
 * `show` keeps the text and draws it at once, or leaves it to a timer when the last drawing is too
 * recent. The text goes away by `hideStatus`, by its timeout, or by a key or mouse press anywhere
 * in the program. Timers and presses need the event loop; direct drawing does not.
 */
#include "platform/status_popup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace quillery {

namespace {

constexpr int kLongestText = 255;
constexpr int kRedrawIntervalMs = 50;
constexpr int kMargin = 12;

/// A label laid over the top right corner of the window in use. A child widget can be repainted from inside a long
/// loop; a window of its own would not appear until the event loop runs again.
class StatusPopup : public QObject {
public:
    static StatusPopup& instance()
    {
        // Made on first use, so the QApplication must exist by then. It owns the popup and deletes
        // it, so no call may come after its end.
        static auto* popup = new StatusPopup(qApp);
        return *popup;
    }

    const QString& text() const { return m_text; }

    void show(const QString& text, int timeoutMs)
    {
        m_text = text.left(kLongestText);
        // The click that caused this text may still be on its way to a widget; only a later one dismisses it.
        qApp->removeEventFilter(this);
        // The interval is 0, so it fires once the waiting events have been handled.
        m_listenLater.start();
        // Without a positive timeout the text stays, so the expiry of an earlier one has to be
        // stopped.
        if (timeoutMs > 0)
            m_expiry.start(timeoutMs);
        else
            m_expiry.stop();

        // Calls at 0, 10 and 60 ms draw, start the late timer, and draw. A timer that is already
        // running is not restarted, or a steady stream of calls would keep putting it off; when it
        // fires it draws the newest text.
        if (!m_sinceDrawn.isValid() || m_sinceDrawn.hasExpired(kRedrawIntervalMs))
            draw();
        else if (!m_lateDraw.isActive())
            m_lateDraw.start(kRedrawIntervalMs);
    }

    void hide()
    {
        m_text.clear();
        // A late drawing would bring the label back. `m_expiry` may run on: it could only hide
        // again, and the next `show` resets it.
        m_lateDraw.stop();
        m_listenLater.stop();
        qApp->removeEventFilter(this);
        if (m_label)
            m_label->hide();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            hide();
        // The press is only watched and still reaches its widget.
        return false;
    }

private:
    explicit StatusPopup(QObject* parent) : QObject(parent)
    {
        m_lateDraw.setSingleShot(true);
        m_lateDraw.callOnTimeout(this, &StatusPopup::draw);
        m_listenLater.setSingleShot(true);
        m_listenLater.callOnTimeout(this, [this] { qApp->installEventFilter(this); });
        m_expiry.setSingleShot(true);
        m_expiry.callOnTimeout(this, &StatusPopup::hide);
    }

    void draw()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        // The text is kept, and since `m_sinceDrawn` is not restarted, this attempt does not delay
        // the next one.
        if (!window)
            return;
        // The label belongs to its window and dies with it, which leaves the QPointer null. When
        // another window is in use, it is made anew there.
        if (!m_label || m_label->parentWidget() != window) {
            delete m_label;
            m_label = makeLabel(window);
        }
        m_label->setText(m_text);
        // Without wrapping, the size hint gives the full width of the text. It is capped at the
        // window less both margins, 376 in a window 400 wide, and wrapping then settles the
        // height.
        m_label->setWordWrap(false);
        const int width = std::min(m_label->sizeHint().width(), window->width() - 2 * kMargin);
        m_label->setWordWrap(true);
        m_label->setGeometry(window->width() - width - kMargin, kMargin, width, m_label->heightForWidth(width));
        m_label->show();
        m_label->raise();
        // Paints before returning, where `update` would wait for the event loop.
        m_label->repaint();
        m_sinceDrawn.start();
    }

    static QLabel* makeLabel(QWidget* window)
    {
        auto* label = new QLabel(window);
        label->setObjectName("xDisplay");
        // Angle brackets in a text would otherwise be taken for rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFrameShape(QFrame::Box);
        label->setMargin(kMargin / 2);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::ToolTipBase);
        label->setForegroundRole(QPalette::ToolTipText);
        return label;
    }

    QString m_text;
    QPointer<QLabel> m_label;
    QElapsedTimer m_sinceDrawn;
    QTimer m_lateDraw;
    QTimer m_listenLater;
    QTimer m_expiry;
};

} // namespace

void xDisplay(const QString& text, int timeoutMs)
{
    StatusPopup::instance().show(text, timeoutMs);
}

void hideStatus()
{
    StatusPopup::instance().hide();
}

QString statusText()
{
    return StatusPopup::instance().text();
}

} // namespace quillery
