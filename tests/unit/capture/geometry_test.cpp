#include "capture/geometry.h"

#include <cmath>

#include "sim_desktop_fixture.h"

namespace ventrolo::capture {
namespace {

using GeometryTest = SimDesktopTest;

TEST_F(GeometryTest, WindowPointsIncludeTheSnapshotsExtraColumnAndRow) {
    const auto w = AddWindow({100, 50, 900, 650});
    EXPECT_TRUE(PointInWindow(*sim, w, 0, 0));
    EXPECT_TRUE(PointInWindow(*sim, w, 800, 600));
    EXPECT_FALSE(PointInWindow(*sim, w, 801, 0));
    EXPECT_FALSE(PointInWindow(*sim, w, 0, 601));
    EXPECT_FALSE(PointInWindow(*sim, w, -1, 5));
    EXPECT_FALSE(PointInWindow(*sim, 0xdead, 0, 0));
    EXPECT_EQ(WindowToScreen(*sim, w, 10, 20), (Point{110, 70}));
}

TEST_F(GeometryTest, TopLevelWindowClimbsOwners) {
    const auto top = AddWindow({0, 0, 500, 500});
    auto child = top;
    for (int level = 0; level < 3; ++level) {
        const auto next = AddWindow({0, 0, 10, 10});
        sim->Window(next).owner = child;
        child = next;
    }
    EXPECT_EQ(TopLevelWindow(*sim, child), top);
    EXPECT_EQ(TopLevelWindow(*sim, top), top);
    EXPECT_EQ(TopLevelWindow(*sim, platform::kNoWindow), platform::kNoWindow);
    EXPECT_EQ(TopLevelWindow(*sim, sim->DesktopWindow()), sim->DesktopWindow());

    // Owner loops come from other programs and must end.
    const auto a = AddWindow({0, 0, 10, 10});
    const auto b = AddWindow({0, 0, 10, 10});
    sim->Window(a).owner = b;
    sim->Window(b).owner = a;
    const auto found = TopLevelWindow(*sim, a);
    EXPECT_TRUE(found == a || found == b);
}

TEST(Geometry, RectanglesAndDistances) {
    EXPECT_EQ(OffsetRectX({1, 2, 3, 4}, -5), (Rect{-4, 2, -2, 4}));
    EXPECT_EQ(OffsetRectY({1, 2, 3, 4}, 5), (Rect{1, 7, 3, 9}));
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(Distance(7, 7, 7, 7), 0.0f);
    EXPECT_EQ(Distance(10, 0, 0, 0), 10.0f);
    // The sum of squares is 32-bit: 70000^2 wraps to 605032704, and past 2^31 it is negative.
    EXPECT_EQ(Distance(0, 0, 70000, 0), std::sqrt(605032704.0f));
    EXPECT_TRUE(std::isnan(Distance(0, 0, 50000, 0)));
}

}  // namespace
}  // namespace ventrolo::capture
