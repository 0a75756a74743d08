/*
 * Finds a sound by name from the session's program folder and hands its path to the player; the
 * click is one fixed name sent the same way.
 */
#include "foundation/sounds.h"

#include "platform/files.h"
#include "platform/sound.h"

namespace quillery {

void PlayWave1(const Session& session, const QString& file)
{
    if (const auto path = findFile(session.ProgPath, {file}))
        playSound(*path);
}

void PlayTypeWave(const Session& session)
{
    PlayWave1(session, "type.wav");
}

} // namespace quillery
