#include "platform/browser_family.h"

#include <algorithm>
#include <array>

namespace ventrolo::platform {

BrowserFamily X11BrowserFamily(std::string_view className) {
    static constexpr std::array<std::string_view, 6> kChromium = {
        "Chromium",      "Chromium-browser", "Google-chrome",
        "Brave-browser", "Microsoft-edge",   "Vivaldi-stable"};
    static constexpr std::array<std::string_view, 5> kMozilla = {
        "firefox", "Firefox", "firefox-esr", "Firefox-esr", "Navigator"};
    if (std::ranges::find(kChromium, className) != kChromium.end()) {
        return BrowserFamily::Chromium;
    }
    if (std::ranges::find(kMozilla, className) != kMozilla.end()) {
        return BrowserFamily::Mozilla;
    }
    return BrowserFamily::None;
}

BrowserFamily WindowsBrowserFamily(std::string_view className) {
    const auto has = [&](std::string_view part) {
        return className.find(part) != std::string_view::npos;
    };
    if (has("Chrome_WidgetWin_1")) {
        return BrowserFamily::Chromium;
    }
    if (has("MozillaWindowClass")) {
        return BrowserFamily::Mozilla;
    }
    if (has("IEFrame")) {
        return BrowserFamily::InternetExplorer;
    }
    return BrowserFamily::None;
}

}  // namespace ventrolo::platform
