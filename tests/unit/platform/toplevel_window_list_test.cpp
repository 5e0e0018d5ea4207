/*
 * Builds a window list from toplevels that carry names and states but no positions, so every
 * window is given the whole layout as its rectangle. The first test checks the fields carried
 * over; the parameterized one checks the order, and what RectsAbove and WindowAt make of it. What
 * counts as in front rests on the activated, minimised and fullscreen flags alone.
 */
#include "platform/wayland/toplevel_window_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ventrolo::platform::wayland {
namespace {

constexpr Rect kLayout{0, 0, 2560, 1024};
constexpr WindowId kRoot = 999;

// Mind the order of the three flags: Toplevel(2, true, false, true) is activated and fullscreen,
// not minimised. The braces below fill ToplevelState by position, so they depend on its field
// order.
ToplevelState Toplevel(WindowId id, bool activated = false, bool minimised = false,
                       bool fullscreen = false) {
    return {
        id,        "window " + std::to_string(id), "app" + std::to_string(id), activated, minimised,
        fullscreen};
}

TEST(ToplevelWindowList, EveryWindowSpansTheLayoutWithItsNamesAndStates) {
    const WindowList list = ToplevelWindowList(
        {Toplevel(1), Toplevel(2, true, false, true), Toplevel(3, false, true)}, kLayout, kRoot);
    EXPECT_EQ(list.root, kRoot);
    EXPECT_EQ(list.screen, kLayout);
    EXPECT_FALSE(list.placesKnown);
    ASSERT_EQ(list.windows.size(), 3u);
    for (const ListedWindow& w : list.windows) {
        EXPECT_EQ(w.content, kLayout) << w.id;
        EXPECT_EQ(w.outer, kLayout) << w.id;
        EXPECT_EQ(w.title, "window " + std::to_string(w.id));
        EXPECT_EQ(w.className, "app" + std::to_string(w.id));
        EXPECT_FALSE(w.xwayland || w.floating) << w.id;
    }
    const ListedWindow* front = FindWindow(list, 2);
    // Stops the test before a null pointer is dereferenced below.
    ASSERT_TRUE(front);
    EXPECT_TRUE(front->focused && front->fullscreen && front->visible);
    const ListedWindow* hidden = FindWindow(list, 3);
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->minimised);
    EXPECT_FALSE(hidden->visible || hidden->focused);
}

struct StackingCase {
    const char* name;
    std::vector<ToplevelState> toplevels;
    std::vector<WindowId> order;      // as listed, topmost first
    // Being listed first is not enough to be in here: with another window fullscreen, both count
    // as covered.
    std::vector<WindowId> uncovered;  // RectsAbove empty; every other window counts covered
    WindowId atCentre;                // WindowAt the middle of the layout
};

class ToplevelStacking : public testing::TestWithParam<StackingCase> {};

TEST_P(ToplevelStacking, OnlyAWindowKnownInFrontIsUncovered) {
    const StackingCase& c = GetParam();
    const WindowList list = ToplevelWindowList(c.toplevels, kLayout, kRoot);
    std::vector<WindowId> order;
    for (const ListedWindow& w : list.windows) {
        order.push_back(w.id);
    }
    EXPECT_EQ(order, c.order);
    for (const ListedWindow& w : list.windows) {
        const bool uncovered = std::ranges::find(c.uncovered, w.id) != c.uncovered.end();
        // A covered window gets exactly one rectangle, the whole layout, however many windows
        // precede it: in the first case window 3 comes after both 2 and 1 and still gets one.
        EXPECT_EQ(RectsAbove(list, w.id),
                  uncovered ? std::vector<Rect>{} : std::vector<Rect>{kLayout})
            << "window " << w.id;
    }
    EXPECT_EQ(WindowAt(list, {1280, 512}), c.atCentre);
    // The right edge is exclusive: x 2560 already lies outside a layout 2560 wide, so no window is
    // hit.
    EXPECT_EQ(WindowAt(list, {kLayout.right, 512}), kNoWindow);
    // No case uses id 77. An unlisted window also gets an empty result, so empty alone does not
    // prove that a window is in front.
    EXPECT_TRUE(RectsAbove(list, 77).empty());
}

// The activated window moves to the front and the others keep their given order, so 1, 2, 3 with 2
// activated becomes 2, 1, 3. A fullscreen window that is not minimised goes ahead even of the
// activated one. A minimised activated window still leads the list with nothing above it, but
// WindowAt finds no window there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToplevelStacking,
    testing::Values(
        StackingCase{
            "TheActivatedFirst", {Toplevel(1), Toplevel(2, true), Toplevel(3)}, {2, 1, 3}, {2}, 2},
        StackingCase{"NoneActivatedAllCovered", {Toplevel(1), Toplevel(2)}, {1, 2}, {}, kNoWindow},
        StackingCase{
            "MinimisedShowNowhere", {Toplevel(1, false, true), Toplevel(2, true)}, {2, 1}, {2}, 2},
        // It may be on another output, or over the activated one: nothing is known.
        StackingCase{"AnotherFullscreenMayCoverTheActivated",
                     {Toplevel(1, true), Toplevel(2, false, false, true)},
                     {2, 1},
                     {},
                     kNoWindow},
        StackingCase{"AMinimisedFullscreenCoversNothing",
                     {Toplevel(1, true), Toplevel(2, false, true, true)},
                     {1, 2},
                     {1},
                     1},
        StackingCase{"TheActivatedFullscreen",
                     {Toplevel(1), Toplevel(2, true, false, true)},
                     {2, 1},
                     {2},
                     2},
        StackingCase{"AnActivatedMinimisedShowsNothing",
                     {Toplevel(1, true, true), Toplevel(2)},
                     {1, 2},
                     {1},
                     kNoWindow},
        StackingCase{"NoWindows", {}, {}, {}, kNoWindow}),
    [](const testing::TestParamInfo<StackingCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ventrolo::platform::wayland
