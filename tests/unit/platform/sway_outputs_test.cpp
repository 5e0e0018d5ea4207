/*
 * Feeds sway's output list as JSON to the parser, then builds a screen scale from the parsed
 * outputs. The two tests share one text, so a change to its sizes or scales moves the expected
 * numbers of both.
 */
#include "platform/wayland/sway_outputs.h"

#include <gtest/gtest.h>

namespace ventrolo::platform::wayland {
namespace {

// Trimmed from sway 1.7's answer: an inactive output has no place.
constexpr char kOutputs[] = R"([
  {"name": "HEADLESS-1", "active": true, "scale": 1.5,
   "rect": {"x": 0, "y": 0, "width": 853, "height": 682}},
  {"name": "HEADLESS-2", "active": true, "scale": 1.0, "transform": "90",
   "rect": {"x": 853, "y": 0, "width": 1280, "height": 1024}},
  {"name": "HDMI-A-1", "active": false, "scale": -1, "rect": {"x": 0, "y": 0, "width": 0, "height": 0}}
])";

TEST(SwayOutputs, ActiveOutputsWithTheirPlaceAndScale) {
    const auto outputs = ParseSwayOutputs(kOutputs);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].name, "HEADLESS-1");
    EXPECT_EQ(outputs[0].logical, (Rect{0, 0, 853, 682}));
    EXPECT_DOUBLE_EQ(outputs[0].scale, 1.5);
    // Rect holds edges, not a size: x 853 plus width 1280 gives right 2133.
    EXPECT_EQ(outputs[1].logical, (Rect{853, 0, 2133, 1024}));
    EXPECT_FALSE(outputs[0].turned);
    EXPECT_TRUE(outputs[1].turned);

    // Malformed text, a missing rect or a coordinate of the wrong type gives an empty list and
    // must not throw.
    for (const char* text : {"", "{}", "[{\"active\": true}]", "[{\"active\": true, \"rect\": 3}]",
                             "[{\"active\": true, \"rect\": {\"x\": \"0\"}}]"}) {
        EXPECT_TRUE(ParseSwayOutputs(text).empty()) << text;
    }
}

TEST(ScreenScale, ScreenPixelsAreTheLargestScalesOwn) {
    const ScreenScale scale(ParseSwayOutputs(kOutputs));
    EXPECT_DOUBLE_EQ(scale.Factor(), 1.5);
    // 853 logical pixels are the output's 1280 (rounded: sway rounds the logical size).
    EXPECT_EQ(scale.ToScreen({0, 0, 853, 682}), (Rect{0, 0, 1280, 1023}));
    // Each edge is multiplied by 1.5: 858 becomes 1287 and 610 becomes 915.
    EXPECT_EQ(scale.ToScreen({10, 10, 858, 610}), (Rect{15, 15, 1287, 915}));
    EXPECT_EQ(scale.ToLogical(1272), 848);

    // Without outputs the factor falls back to 1, so rectangles pass through unchanged.
    const ScreenScale plain({});
    EXPECT_DOUBLE_EQ(plain.Factor(), 1);
    EXPECT_EQ(plain.ToScreen({1, 2, 3, 4}), (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace ventrolo::platform::wayland
