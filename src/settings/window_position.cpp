#include "settings/window_position.h"

#include <charconv>
#include <string>

namespace ventrolo::settings {

namespace {

constexpr char kWindow[] = "WINDOW";
constexpr char kLeft[] = "Left:";
constexpr char kTop[] = "Top:";

// Unlike CConfig::GetInt, text that is not wholly a number counts as missing: a mangled
// value must not put the window at 0.
std::optional<int32_t> ReadWholeInt(const CConfig& config, const char* key) {
    const std::string text = config.GetString(kWindow, key, "");
    const char* last = text.data() + text.size();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Point> LoadWindowPosition(const CConfig& config) {
    const auto left = ReadWholeInt(config, kLeft);
    const auto top = ReadWholeInt(config, kTop);
    if (!left || !top) {
        return std::nullopt;
    }
    return Point{*left, *top};
}

bool SaveWindowPosition(const CConfig& config, Point position) {
    const ProfileEntry entries[] = {
        {kWindow, kLeft, std::to_string(position.x)},
        {kWindow, kTop, std::to_string(position.y)},
    };
    return config.WriteEntries(entries);
}

}  // namespace ventrolo::settings
