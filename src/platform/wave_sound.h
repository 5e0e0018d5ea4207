#pragma once

// Windows' own player for WAV files: the Windows build has no Qt Multimedia.

#ifdef _WIN32
#include <filesystem>

namespace ventrolo::platform {

// Starts playing `file` and returns at once. A new sound stops the one still playing; a
// missing or unplayable file plays nothing (no default beep in its place).
void PlayWaveAsync(const std::filesystem::path& file);

}  // namespace ventrolo::platform
#endif
