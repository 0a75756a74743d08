#pragma once

#include <QDateTime>

#include <optional>

namespace quillery {

/// The local date and time. Everything that needs the time asks here.
QDateTime now();

/// Stops the clock at `time`; without one it runs again.
void setClock(std::optional<QDateTime> time);

} // namespace quillery
