#pragma once

// Where the files shipped with the program lie: the user guide and the practice table. An
// unpacked copy keeps them beside the executable; an install and the build tree keep them in
// the program's data folder, "share/ventrolo" beside the executables' "bin".

#include <filesystem>
#include <optional>
#include <vector>

namespace ventrolo::ui {

inline constexpr char kUserGuideName[] = "docs/user-guide.html";
inline constexpr char kPracticeTableName[] = "table/index.html";

// The data folder of the program whose executable lies in `programFolder`.
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);

// The places looked at for the shipped file `name`, in order.
std::vector<std::filesystem::path> ShippedFileCandidates(const std::filesystem::path& programFolder,
                                                         const std::filesystem::path& name);

// The first candidate that is a file.
std::optional<std::filesystem::path> FindShippedFile(const std::filesystem::path& programFolder,
                                                     const std::filesystem::path& name);

}  // namespace ventrolo::ui
