/*
 * Shows message boxes, input boxes, file pickers and forms, and blocks until the user has
 * answered. The free functions ask `Dialogs::current()`, which gives either the real dialogs or
 * the object last passed to `setCurrent`. Both `showMessage` and `runModal` call `hideStatus`
 * first. The real dialogs all run through `execute`, which looks after the active window; message
 * and input boxes go there by way of `answeredInTime`, which adds the time limit.
 */
#include "platform/dialogs.h"

#include "platform/status_popup.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace quillery {

namespace {

// Not owned. Whoever sets it keeps the object alive until `setCurrent` is called again with
// another one or with null.
Dialogs* scripted = nullptr;

// Read in both directions: to add the buttons of a box, and to turn the clicked button back into
// an answer. `TimedOut` has no row because no button stands for it; any other new answer needs
// one, or its button never appears.
constexpr std::pair<Answer, QMessageBox::StandardButton> kAnswerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},         {Answer::Cancel, QMessageBox::Cancel}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},         {Answer::Abort, QMessageBox::Abort},   {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore},
};

// The order carries meaning for `message`: the first answer is the default button unless the
// message names another, and the last is the one that Escape gives.
std::vector<Answer> answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::Ok:
        break;
    }
    return {Answer::Ok};
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Hands the keyboard to `dialog` and back to its opener, which a bare desktop does not do by itself.
int execute(QDialog& dialog)
{
    // Queued rather than called, because `exec()` blocks: the call runs once the dialog's event
    // loop is turning and its window is up.
    QTimer::singleShot(0, &dialog, &QWidget::activateWindow);
    const int result = dialog.exec();
    if (QWidget* opener = dialog.parentWidget(); opener && opener->isVisible())
        opener->activateWindow();
    return result;
}

/// Runs `dialog`; false when the time ran out before an answer.
bool answeredInTime(QDialog& dialog, int timeoutMs)
{
    // A flag of its own is needed, since a time-out closes the dialog with `Rejected`, the same
    // result that Cancel gives.
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.callOnTimeout([&] {
        timedOut = true;
        dialog.done(QDialog::Rejected);
    });
    // With a time of zero or less the timer never starts, and the dialog waits for as long as the
    // user does.
    if (timeoutMs > 0)
        timer.start(timeoutMs);
    execute(dialog);
    return !timedOut;
}

} // namespace

Answer Dialogs::message(QWidget* parent, const Message& message)
{
    // The pair goes first. Were single CRs replaced before it, "a\r\nb" would become "a\n\nb" and
    // show an empty line.
    const QString text = QString(message.text).replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox box(iconOf(message.icon), message.title, text, QMessageBox::NoButton, parent);
    // Without this, Qt guesses the format, and a text with something like tags in it could be
    // drawn as rich text.
    box.setTextFormat(Qt::PlainText);

    const std::vector<Answer> answers = answersOf(message.buttons);
    for (const auto& [answer, button] : kAnswerButtons) {
        if (std::ranges::find(answers, answer) == answers.end())
            continue;
        box.addButton(button);
        if (answer == message.defaultButton.value_or(answers.front()))
            box.setDefaultButton(button);
        // The last answer is always the one that does least.
        if (answer == answers.back())
            box.setEscapeButton(button);
    }

    if (!answeredInTime(box, message.timeoutMs))
        return Answer::TimedOut;
    for (const auto& [answer, button] : kAnswerButtons) {
        if (box.standardButton(box.clickedButton()) == button)
            return answer;
    }
    // Reached when the clicked button is in no row of the table; it then counts as the Escape
    // answer.
    return answers.back();
}

std::optional<QString> Dialogs::input(QWidget* parent, const InputRequest& request)
{
    QInputDialog box(parent);
    box.setWindowTitle(request.title);
    box.setLabelText(request.prompt);
    box.setTextValue(request.initialText);
    // A time-out and Cancel both give no value. An empty text that was accepted is still a value,
    // so callers can tell the two apart.
    if (!answeredInTime(box, request.timeoutMs) || box.result() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> Dialogs::pickFile(QWidget* parent, const FileRequest& request)
{
    QFileDialog dialog(parent, request.title, request.start, request.filter);
    // Native dialogs on Linux match the filter by case, and scanners and registrars write ".CSV" and ".ACCDB".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Open keeps the default accept mode. Save keeps the default file mode, which also takes the
    // name of a file that does not exist yet.
    switch (request.kind) {
    case FileRequest::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileRequest::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        break;
    }
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (!request.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);

    if (execute(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

int Dialogs::modal(QDialog& form)
{
    return execute(form);
}

Dialogs& Dialogs::current()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static Dialogs real;
    return scripted ? *scripted : real;
}

void Dialogs::setCurrent(Dialogs* dialogs)
{
    scripted = dialogs;
}

Answer showMessage(QWidget* parent, const Message& message)
{
    hideStatus();
    return Dialogs::current().message(parent, message);
}

bool confirm(QWidget* parent, const Message& question)
{
    const Answer answer = showMessage(parent, question);
    return answer == Answer::Yes || answer == Answer::Ok;
}

std::optional<QString> askText(QWidget* parent, const InputRequest& request)
{
    return Dialogs::current().input(parent, request);
}

std::optional<QString> pickFile(QWidget* parent, const FileRequest& request)
{
    return Dialogs::current().pickFile(parent, request);
}

int runModal(QDialog& form)
{
    hideStatus();
    return Dialogs::current().modal(form);
}

} // namespace quillery
