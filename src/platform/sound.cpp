#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quillery {

void playSound(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    // The audio system is slow to start, so it is not touched before the first sound.
    static const bool hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!hasDevice)
        return;
    static auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

} // namespace quillery
