#include "ui/user_guide_path.h"

namespace ventrolo::ui {

std::vector<std::filesystem::path> UserGuideCandidates(const std::filesystem::path& programFolder) {
    return {programFolder / kUserGuideName, programFolder.parent_path() / kUserGuideName};
}

std::optional<std::filesystem::path> FindUserGuide(const std::filesystem::path& programFolder) {
    for (const auto& candidate : UserGuideCandidates(programFolder)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace ventrolo::ui
