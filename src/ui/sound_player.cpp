/*
 * Hands sound files to one replaceable player function kept for the whole program. The platform
 * decides which player it starts with; PlaySoundAsync calls whichever is held at that moment.
 */
#include "ui/sound_player.h"

#include <utility>

#ifdef _WIN32
#include "platform/wave_sound.h"
#else
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace ventrolo::ui {

namespace {

#ifndef _WIN32
void PlayWithQt(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    if (!QFileInfo(name).isFile()) {
        return;
    }
    // One effect for the whole program, owned by the application: a new sound replaces
    // the one still playing.
    static QPointer<QSoundEffect> effect;
    // The QPointer turns null when the application deletes the effect, so a later call makes a new
    // one instead of using a dangling pointer.
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
    }
    effect->setSource(QUrl::fromLocalFile(name));
    effect->play();
}
#endif

// Returned by reference, so ReplaceSoundPlayer can overwrite the stored player.
SoundPlayer& CurrentPlayer() {
#ifdef _WIN32
    static SoundPlayer player = platform::PlayWaveAsync;
#else
    static SoundPlayer player = PlayWithQt;
#endif
    return player;
}

}  // namespace

void PlaySoundAsync(const std::filesystem::path& file) {
    CurrentPlayer()(file);
}

SoundPlayer ReplaceSoundPlayer(SoundPlayer player) {
    return std::exchange(CurrentPlayer(), std::move(player));
}

}  // namespace ventrolo::ui
