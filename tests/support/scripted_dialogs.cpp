/*
 * Answers message boxes, input boxes, file dialogs and modal forms from queues that a test fills
 * beforehand, and records what was asked. Input boxes and file dialogs share one queue of texts,
 * so these must be scripted in the order in which the program asks for them. The constructor makes
 * the object the current dialogs; the destructor withdraws it and reports what is left in the
 * queues.
 */
#include "support/scripted_dialogs.h"

#include "support/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace quillery::test {

namespace {

template <typename T>
T takeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    setCurrent(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setCurrent(nullptr);
    EXPECT_TRUE(m_answers.empty()) << "A scripted answer was never asked for.";
    EXPECT_TRUE(m_texts.empty()) << "A scripted text or path was never asked for.";
    for (const ExpectedForm& form : m_forms)
        ADD_FAILURE() << "The form " << form.name << " never opened.";
}

void ScriptedDialogs::inForm(const QString& name, std::function<void(QDialog&)> use)
{
    m_forms.push_back({name, std::move(use)});
}

QStringList ScriptedDialogs::takeTitles()
{
    QStringList titles;
    for (const Message& message : takeMessages())
        titles << message.title;
    return titles;
}

Answer ScriptedDialogs::message(QWidget* /*parent*/, const Message& message)
{
    m_messages.push_back(message);
    if (whileShown)
        whileShown(message);
    // A box with only an OK button takes nothing from the queue, so it cannot use up the answer
    // meant for a later question.
    if (message.buttons != Buttons::Ok && !m_answers.empty())
        return takeFirst(m_answers);
    if (message.buttons == Buttons::AbortRetryIgnore)
        return Answer::Ignore;
    return message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel ? Answer::No : Answer::Ok;
}

std::optional<QString> ScriptedDialogs::input(QWidget* /*parent*/, const InputRequest& request)
{
    inputRequests.push_back(request);
    return nextText();
}

std::optional<QString> ScriptedDialogs::pickFile(QWidget* /*parent*/, const FileRequest& request)
{
    fileRequests.push_back(request);
    return nextText();
}

std::optional<QString> ScriptedDialogs::nextText()
{
    // A scripted `nullopt` is taken from the queue and means Cancel, just as an empty queue does.
    return m_texts.empty() ? std::nullopt : takeFirst(m_texts);
}

int ScriptedDialogs::modal(QDialog& form)
{
    // An unexpected form is never shown. The entry that it failed to match stays queued, so the
    // destructor reports that one too.
    if (m_forms.empty() || m_forms.front().name != form.objectName()) {
        ADD_FAILURE() << "The form " << form.objectName() << " opened unexpectedly.";
        return QDialog::Rejected;
    }
    // The entry leaves the queue before `use` runs, so a form opened from within this one is
    // matched against the next entry.
    const ExpectedForm expected = takeFirst(m_forms);
    const QPointer<QWidget> opener = QApplication::activeWindow();
    form.setModal(true);
    showAndActivate(form);
    if (expected.use)
        expected.use(form);
    if (form.isVisible())
        form.reject();
    if (opener && opener->isVisible())
        showAndActivate(*opener);
    return form.result();
}

} // namespace quillery::test
