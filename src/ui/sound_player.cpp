#include "ui/sound_player.h"

#include <utility>

#ifdef _WIN32
// Windows has no Qt Multimedia here; the system's own player takes a WAV file as well.
#include <windows.h>
// windows.h first: mmsystem.h needs its types.
#include <mmsystem.h>
#else
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#endif

namespace ventrolo::ui {

namespace {

#ifdef _WIN32
void PlayWithWindows(const std::filesystem::path& file) {
    // No default beep for a missing file; a new sound stops the one still playing.
    PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
#else
void PlayWithQt(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    if (!QFileInfo(name).isFile()) {
        return;
    }
    // One effect for the whole program, owned by the application: a new sound replaces
    // the one still playing.
    static QPointer<QSoundEffect> effect;
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
    }
    effect->setSource(QUrl::fromLocalFile(name));
    effect->play();
}
#endif

SoundPlayer& CurrentPlayer() {
#ifdef _WIN32
    static SoundPlayer player = PlayWithWindows;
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
