#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ventrolo::platform {

// The path of the running executable.
std::filesystem::path ExecutablePath();

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's contents through a temporary file in the same folder and a rename,
// so a reader sees either the old contents or the new, never a half-written file. On
// failure the old file is left as it was.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ventrolo::platform
