#include "screening/trace_file.h"

#include "platform/files.h"

namespace quillery::screening {

void writeTrace(const Session& session, const QString& fileName, const Error& error)
{
    // The teacher hears of the failure itself; a trace that cannot be written is not worth a second box.
    static_cast<void>(writeText(pathIn(session.ProgPath, {fileName}), error.statement));
}

} // namespace quillery::screening
