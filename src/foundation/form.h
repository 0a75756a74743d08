#pragma once

#include "foundation/session.h"
#include "platform/message.h"

#include <QDialog>

#include <functional>

namespace quillery {

/// A modal form. Its constructor builds the controls, `setUp` reads what they show, and `run` does the rest:
///
///     PartMarksForm(variant, session, parent).run();
class Form : public QDialog {
    Q_OBJECT

public:
    Form(const QString& name, Session& session, QWidget* parent);

    /// Sets the form up and shows it until it is closed. A form that closes in its set-up is never seen.
    void run();

    Session& session() const { return m_session; }
    Connection& connection() const { return m_session.connection(); }

    /// Shows `message` over this form, or over its opener while this one is not shown.
    Answer tell(const Message& message);
    /// Whether the answer to `question` was Yes or OK.
    bool ask(const Message& question);
    /// Tells why the form cannot go on, and closes it.
    void closeWith(const Message& message);

    /// Hides the form while `action` shows another in its place.
    void whileHidden(const std::function<void()>& action);

    bool isClosed() const { return m_closed; }
    void done(int result) override;

protected:
    virtual void setUp() {}

    /// Gives the form a fixed size and no title bar. It opens in the middle of its opener.
    void setFrameless(QSize size, QColor background);
    /// As `setFrameless`, but laid over the main window.
    void coverMainWindow(QSize size, QColor background);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Session& m_session;
    QColor m_background;
    bool m_closed = false;
    bool m_wasHidden = false;
};

} // namespace quillery
