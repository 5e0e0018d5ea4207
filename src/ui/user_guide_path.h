#pragma once

// Where the user guide shipped with the program lies: "docs/user-guide.html" beside the
// executable (an unpacked release) or one folder above it (the build tree and installs,
// where the executables live in "bin/").

#include <filesystem>
#include <optional>
#include <vector>

namespace ventrolo::ui {

inline constexpr char kUserGuideName[] = "docs/user-guide.html";

// The places looked at, in order.
std::vector<std::filesystem::path> UserGuideCandidates(const std::filesystem::path& programFolder);

// The first candidate that is a file.
std::optional<std::filesystem::path> FindUserGuide(const std::filesystem::path& programFolder);

}  // namespace ventrolo::ui
