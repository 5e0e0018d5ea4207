/*
 * Sorts app_ids, and X11 instance and class pairs, by browser and by whether the window is an app
 * window. Each table row goes through both Wayland functions, so a family and its app-window
 * answer are pinned together.
 */
#include "platform/browser_family.h"

#include <gtest/gtest.h>

namespace ventrolo::platform {
namespace {

TEST(BrowserFamily, WaylandAppIds) {
    const struct {
        const char* appId;
        BrowserFamily family;
        // True only where something follows the "chrome-" prefix: the bare prefix gives false, and
        // no family either.
        bool appWindow;
    } cases[] = {
        {"chromium", BrowserFamily::Chromium, false},
        {"google-chrome", BrowserFamily::Chromium, false},
        {"org.chromium.Chromium", BrowserFamily::Chromium, false},
        {"chrome-__work_table_index.html-Default", BrowserFamily::Chromium, true},
        {"chrome-localhost__-Profile_1", BrowserFamily::Chromium, true},
        {"chrome-", BrowserFamily::None, false},
        {"firefox-esr", BrowserFamily::Mozilla, false},
        {"org.mozilla.firefox", BrowserFamily::Mozilla, false},
        {"Chromium", BrowserFamily::None, false},  // X11's class, not an app_id
        {"org.gnome.TextEditor", BrowserFamily::None, false},
        {"", BrowserFamily::None, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WaylandBrowserFamily(c.appId), c.family) << c.appId;
        EXPECT_EQ(IsChromiumAppId(c.appId), c.appWindow) << c.appId;
    }
}

TEST(BrowserFamily, X11AppWindowsNameTheirInstanceAfterTheApp) {
    EXPECT_FALSE(IsChromiumAppWindow("chromium", "Chromium"));
    // A profile path in parentheses after the instance still leaves an ordinary window.
    EXPECT_FALSE(IsChromiumAppWindow("chromium (/tmp/profile)", "Chromium"));
    EXPECT_TRUE(IsChromiumAppWindow("localhost__table", "Chromium"));
}

}  // namespace
}  // namespace ventrolo::platform
