/*
 * Runs user actions and turns what they throw into a `Fault` for one handler shared by the
 * program, whose answer decides whether the action runs again.
 */
#include "platform/error_guard.h"

#include <QDebug>

namespace quillery {

namespace {

FaultHandler faultHandler;

Recovery recoverFrom(const Fault& fault)
{
    if (faultHandler)
        return faultHandler(fault);
    qWarning().noquote() << "Unhandled fault:" << fault.what();
    return Recovery::GiveUp;
}

} // namespace

// `m_what` is built from the members because the arguments have been moved from by then. That
// works only while `message` and `parameter` are declared before it.
Fault::Fault(QString message, QString parameter, CodePlace where)
    : message(std::move(message)), procedure(where.function), line(where.line), parameter(std::move(parameter)),
      m_what((this->message + ' ' + this->parameter).toUtf8())
{
}

Fault::Fault(const Error& error, CodePlace where) : Fault(error.text, error.statement, where)
{
    number = error.number;
}

FaultHandler setFaultHandler(FaultHandler handler)
{
    return std::exchange(faultHandler, std::move(handler));
}

bool guarded(const std::function<void()>& action)
{
    Recovery recovery = Recovery::Retry;
    while (recovery == Recovery::Retry) {
        try {
            action();
            return true;
        } catch (const Fault& fault) {
            // On `Retry` the action starts again from its beginning, so whatever it did before the
            // fault is done twice.
            recovery = recoverFrom(fault);
        } catch (const std::exception& exception) {
            recovery = recoverFrom(Fault(exception.what()));
        }
    }
    return false;
}

} // namespace quillery
