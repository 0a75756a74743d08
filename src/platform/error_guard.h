#pragma once

#include "platform/result.h"

#include <exception>
#include <functional>

namespace quillery {

/// A place in the code. It stands in for `std::source_location`, which Clang 14 lacks.
struct CodePlace {
    const char* function;
    int line;

    /// As a default argument, the place of the call.
    static CodePlace here(const char* function = __builtin_FUNCTION(), int line = __builtin_LINE())
    {
        return {function, line};
    }
};

/// Something went wrong that the code at hand has no answer for. It travels to the guard of the running action.
struct Fault : std::exception {
    explicit Fault(QString message, QString parameter = {}, CodePlace where = CodePlace::here());
    explicit Fault(const Error& error, CodePlace where = CodePlace::here());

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
