#include "platform/browser_family.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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

BrowserFamily WaylandBrowserFamily(std::string_view appId) {
    static constexpr std::array<std::string_view, 9> kChromium = {
        "chromium",         "chromium-browser", "google-chrome",         "brave-browser",
        "microsoft-edge",   "vivaldi-stable",   "org.chromium.Chromium", "com.google.Chrome",
        "com.brave.Browser"};
    static constexpr std::array<std::string_view, 3> kMozilla = {"firefox", "firefox-esr",
                                                                 "org.mozilla.firefox"};
    if (std::ranges::find(kChromium, appId) != kChromium.end() || IsChromiumAppId(appId)) {
        return BrowserFamily::Chromium;
    }
    if (std::ranges::find(kMozilla, appId) != kMozilla.end()) {
        return BrowserFamily::Mozilla;
    }
    return BrowserFamily::None;
}

bool IsChromiumAppWindow(std::string_view instance, std::string_view className) {
    std::string browserInstance(className);
    std::ranges::transform(browserInstance, browserInstance.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool browsersOwn =
        instance == browserInstance || instance.starts_with(browserInstance + " (");
    return !browsersOwn;
}

bool IsChromiumAppId(std::string_view appId) {
    return appId.starts_with("chrome-") && appId.size() > 7;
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
