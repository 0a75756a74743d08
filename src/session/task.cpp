/*
 * Holds tasks back until the teacher has logged in, and runs a task's form between opening and
 * closing the record, with the closing tied to the scope.
 */
#include "session/task.h"

#include "foundation/record_file.h"
#include "foundation/sounds.h"
#include "platform/dialogs.h"
#include "session/messages.h"

#include <QScopeGuard>

namespace quillery::session {

bool mayRunTasks(Session& session, QWidget* parent)
{
    PlayTypeWave(session);
    if (!session.QL_PassTask)
        showMessage(parent, messages::requirePassword);
    return session.QL_PassTask;
}

void runInTaskFrame(const Task& task, const OpenForm& openForm, Session& session, QWidget* parent)
{
    // The result decides, not `QL_Handle`: a refused start leaves the number of a closed connection there.
    const int handle = LedraIIMarkStart(session, parent);
    const auto stop = qScopeGuard([&] {
        // A task that stamps no stop gives up its connection before `LedraIIMarkStop` runs.
        if (!task.stampsStop)
            session.connections.disconnect(session.QL_Handle);
        LedraIIMarkStop(session);
    });
    session.nConnHandle = session.QL_Handle;
    // A handle above 0 opens any form, 0 only the form of a task that needs no record, and a
    // negative one none.
    const bool mayOpen = handle > 0 || (handle == 0 && !task.needsRecord);
    if (mayOpen && !task.form.isEmpty() && !session.isShutDown)
        openForm(task.form, session, parent);
}

} // namespace quillery::session
