/*
 * Makes two buttons that copy the subject's marks into another database. Each opens its own kind
 * of connection and hands it to one shared path, which reads the marks from the form's connection,
 * adds them row by row to the copy, and closes the copy before it shows a closing message. Every
 * way out ends in exactly one such message: no connection, a failed read, no pupils, or the
 * counts.
 */
#include "exchange/mark_copy.h"

#include "exchange/mark_copy_store.h"
#include "exchange/messages.h"
#include "exchange/other_databases.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/form.h"
#include "platform/status_popup.h"
#include "task_form/messages.h"

namespace quillery::exchange {

namespace {

/// Each row stands alone: one that is refused is shown at once, and the others stay. Returns the summary.
Message appendAll(Form& form, Connection& copy, const Table& pupils)
{
    int copied = 0;
    int failed = 0;
    for (const Row& pupil : pupils) {
        const QString line = QStringList{pupil.text("Code"), pupil.text("ID"), pupil.text("NAMEX")}.join("  ");
        // Each counter goes up only in its own branch, so the number shown is that of the
        // successes or of the failures so far.
        if (appendToCopy(copy, pupil))
            xDisplay(QString::number(++copied) + "  " + line);
        else
            form.tell(messages::copyFail.with(line, ++failed));
    }
    hideStatus();
    return messages::copySummary.with(copied, failed);
}

/// Returns how it ended.
Message copyMarks(Form& form, Connection& copy)
{
    const auto pupils = readMarksToCopy(form.connection(), form.session().cipher, form.session().key());
    if (!pupils)
        return task_messages::transcriptsFail;
    if (pupils->isEmpty())
        return task_messages::noTranscriptRecord;
    return appendAll(form, copy, *pupils);
}

// Takes over the connection, so that it can be closed here before the last message.
void copyInto(Form& form, Result<std::unique_ptr<Connection>> copy, const Message& notConnected)
{
    // If the connection failed, the caller's message is shown and nothing is read.
    const Message outcome = copy ? copyMarks(form, **copy) : notConnected;
    // Others can use the copy while the box waits for the teacher.
    if (copy)
        copy->reset();
    form.tell(outcome);
}

} // namespace

// The click handlers keep a reference to the form, so it must outlive the buttons.
QWidgetList makeMarkCopyButtons(Form& form)
{
    auto* toFile = new Button("Mark2Go", {"Access", "database-up", "Mark 2 Go 4 Access"});
    onClick(toFile, [&form] {
        const Session& session = form.session();
        copyInto(form, connectCopyFile(session), messages::noCopyFile.with(copyFilePath(session)));
    });

    auto* toServer = new Button("Command4", {"SQL", "hdd-network", "Mark 2 Go 4 SQL"});
    onClick(toServer, [&form] {
        copyInto(form, Connection::openOdbc(copyServerText(form.session())),
                 messages::noCopyServer.with(kCopyDatabase));
    });
    return {toFile, toServer};
}

} // namespace quillery::exchange
