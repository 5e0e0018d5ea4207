#include "platform/wave_sound.h"

#include "platform/win32/win32_api.h"
// windows.h first: mmsystem.h needs its types.
#include <mmsystem.h>

namespace ventrolo::platform {

void PlayWaveAsync(const std::filesystem::path& file) {
    PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace ventrolo::platform
