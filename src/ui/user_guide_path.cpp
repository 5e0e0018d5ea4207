/*
 * Builds the possible places of a shipped file and returns the first that exists; the folder
 * beside the executable comes first, so it wins when both have the file.
 */
#include "ui/user_guide_path.h"

namespace ventrolo::ui {

std::filesystem::path DataFolder(const std::filesystem::path& programFolder) {
    // From the install's own folder names, so both layouts follow a changed one.
    return (programFolder / VENTROLO_DATA_FROM_BIN).lexically_normal();
}

std::vector<std::filesystem::path> ShippedFileCandidates(const std::filesystem::path& programFolder,
                                                         const std::filesystem::path& name) {
    return {programFolder / name, DataFolder(programFolder) / name};
}

std::optional<std::filesystem::path> FindShippedFile(const std::filesystem::path& programFolder,
                                                     const std::filesystem::path& name) {
    for (const auto& candidate : ShippedFileCandidates(programFolder, name)) {
        // With an error code, a place that cannot be examined counts as not found instead of
        // throwing, and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace ventrolo::ui
