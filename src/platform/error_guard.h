#pragma once

#include "platform/result.h"

#include <exception>
#include <functional>
#include <source_location>

namespace quillery {

/// Something went wrong that the code at hand has no answer for. It travels to the guard of the running action.
struct Fault : std::exception {
    explicit Fault(QString message, QString parameter = {},
                   std::source_location where = std::source_location::current());
    explicit Fault(const Error& error, std::source_location where = std::source_location::current());

    const char* what() const noexcept override { return m_what.constData(); }

    int number = 0;
    QString message;
    QString procedure;
    int line = 0;
    QString parameter; ///< What the fault is about, such as the name of a file or a column.

private:
    QByteArray m_what;
};

enum class Recovery { Retry, GiveUp };
using FaultHandler = std::function<Recovery(const Fault&)>;

/// Sets who decides about faults, and returns the handler it replaces. Without one, a fault is logged and given up.
FaultHandler setFaultHandler(FaultHandler handler);

/// Runs one user action. Whatever it throws goes to the fault handler, which may have the action run again.
/// Returns whether the action ran to its end.
bool guarded(const std::function<void()>& action);

} // namespace quillery
