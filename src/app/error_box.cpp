/*
 * Shows a fault in a message box and turns the teacher's answer into what the failed action does
 * next. Once the session is shut down, further faults are given up without a box.
 */
#include "app/error_box.h"

#include "app/messages.h"
#include "foundation/shutdown.h"
#include "platform/dialogs.h"

#include <QApplication>

namespace quillery::app {

Recovery ErrorOccure(Session& session, const Fault& fault)
{
    if (session.isShutDown)
        return Recovery::GiveUp;

    const Message box = messages::fault.with(fault.number, fault.message, fault.procedure, fault.line, fault.parameter,
                                             session.settings.value("support", "contact"),
                                             session.settings.value("support", "maintainer"));
    // An open modal form comes first as the parent, so that the box belongs to the form in use.
    QWidget* form = QApplication::activeModalWidget();
    const Answer answer = showMessage(form ? form : QApplication::activeWindow(), box);
    if (answer == Answer::Abort)
        OnShutdown(session);
    return answer == Answer::Retry ? Recovery::Retry : Recovery::GiveUp;
}

} // namespace quillery::app
