/*
 * Gives the system's time, or a fixed one while setClock() has it stopped.
 */
#include "platform/clock.h"

namespace quillery {

namespace {
std::optional<QDateTime> stoppedAt;
}

QDateTime now()
{
    return stoppedAt ? *stoppedAt : QDateTime::currentDateTime();
}

void setClock(std::optional<QDateTime> time)
{
    stoppedAt = std::move(time);
}

} // namespace quillery
