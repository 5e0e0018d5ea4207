/*
 * Parses sway's window tree from a JSON fixture and checks the stacking order, then the places and
 * states of single windows. Both tests read the same fixture, so its ids and rectangles are tied
 * to the numbers here. Broken trees are written inline and must parse without throwing.
 */
#include "platform/wayland/sway_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ventrolo::platform::wayland {
namespace {

std::string Fixture(const char* name) {
    // A file that fails to open is not reported here: the text comes back empty, and the callers'
    // expectations fail instead.
    std::ifstream in(std::string(VENTROLO_FIXTURES) + "/sway/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<WindowId> Ids(const WindowList& desktop) {
    std::vector<WindowId> ids;
    for (const auto& w : desktop.windows) {
        ids.push_back(w.id);
    }
    return ids;
}

TEST(SwayTree, WindowsTopmostFirstPerWorkspace) {
    const WindowList desktop = ParseSwayTree(Fixture("two_workspaces.json"));
    EXPECT_EQ(desktop.root, 1u);
    EXPECT_EQ(desktop.screen, (Rect{0, 0, 2560, 1024}));
    // Scratchpad; floating last-drawn first, then tiled; a fullscreen view above its
    // workspace's others. Split containers are no windows.
    EXPECT_EQ(Ids(desktop), (std::vector<WindowId>{30, 11, 10, 8, 9, 13, 12}));
}

TEST(SwayTree, PlacesNamesAndStates) {
    const WindowList desktop = ParseSwayTree(Fixture("two_workspaces.json"));
    // Returns a copy. A missing id records a failure and yields a default window, so the remaining
    // checks still run.
    const auto find = [&](WindowId id) {
        for (const auto& w : desktop.windows) {
            if (w.id == id) {
                return w;
            }
        }
        ADD_FAILURE() << id;
        return ListedWindow{};
    };
    const ListedWindow game = find(10);
    EXPECT_EQ(game.className, "chrome-__work_main_table_index.html-Default");
    EXPECT_EQ(game.title, "Deuces Wild - Tilko Games");
    // The client inside sway's border; the title bar above the container's own rectangle.
    EXPECT_EQ(game.content, (Rect{43, 55, 885, 627}));
    EXPECT_EQ(game.outer, (Rect{40, 30, 888, 630}));
    EXPECT_TRUE(game.focused && game.visible && game.floating);
    EXPECT_FALSE(game.minimised || game.xwayland);

    const ListedWindow xterm = find(9);
    EXPECT_TRUE(xterm.xwayland);
    EXPECT_FALSE(xterm.floating);
    EXPECT_EQ(xterm.className, "XTerm");
    EXPECT_EQ(xterm.instance, "xterm");

    // Listed first, yet not visible: the place in the list alone does not tell what shows.
    const ListedWindow hidden = find(30);
    EXPECT_TRUE(hidden.minimised);
    EXPECT_FALSE(hidden.visible);
    EXPECT_TRUE(find(13).fullscreen);
}

TEST(SwayTree, WhatIsNotATreeGivesNoWindows) {
    for (const char* text :
         {"", "[]", "{\"type\": \"output\"}", "{\"type\": \"root\", \"nodes\": 5}",
          "{\"type\": \"root\", \"nodes\": [{\"nodes\": [{\"nodes\": "
          "[{\"pid\": 1, \"rect\": \"x\"}]}]}]}"}) {
        const WindowList desktop = ParseSwayTree(text);
        for (const auto& w : desktop.windows) {
            // The last text nests deep enough to reach a window whose rect is a string. Such a
            // window may be listed or dropped, but if listed its content must be empty.
            EXPECT_EQ(w.content, Rect{}) << text;
        }
        EXPECT_LE(desktop.windows.size(), 1u) << text;
    }
}

}  // namespace
}  // namespace ventrolo::platform::wayland
