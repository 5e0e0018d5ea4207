#pragma once

// How a browser lays the page's pixels onto the screen at a device scale, and the mapping
// between the window's screen pixels and its page pixels: the window as it would show at
// scale 1, where every reference picture and glyph of the reader was taken.
//
// Scales are counted in quarters of a screen pixel per page pixel, 4 at 100 % to 8 at
// 200 %, so every edge is an exact integer. Page pixel p covers the quarters
// [phase + p * quarters, phase + (p + 1) * quarters) of its axis, counted from the
// window's edge; the phase is where the page's own grid starts, which bars of a height
// that is no multiple of the scale shift.

#include <array>
#include <cstdint>

#include "platform/rect.h"

namespace ventrolo::capture {

struct PageScale {
    int32_t quarters = 4;
    Point phase;  // quarters of a screen pixel, each in [0, quarters)

    bool IsOne() const { return quarters == 4 && phase == Point{}; }
    // In per cent, as a browser shows it.
    int32_t Percent() const { return quarters * 25; }
    friend bool operator==(const PageScale&, const PageScale&) = default;
};

// The device scales the reader reads: 100, 125, 150, 175 and 200 %.
inline constexpr std::array<int32_t, 5> kReadableQuarters{4, 5, 6, 7, 8};
// Larger ones it tells the game at, to say so, but does not read: 225 to 300 %.
inline constexpr std::array<int32_t, 4> kRecognisedOnlyQuarters{9, 10, 11, 12};

// The page pixel that holds screen pixel `screen` (floored, also left of the grid).
int32_t PageOfScreen(int32_t screen, int32_t quarters, int32_t phase);
// How many whole page pixels `screenLength` screen pixels hold.
int32_t PageLength(int32_t screenLength, int32_t quarters, int32_t phase);
// A browser hands a page the pointer's screen pixel as the page pixel its top-left corner
// lies in, so the screen pixels that click page pixel `page` are those whose corner lies in
// it; this is the first of them.
int32_t ScreenOfPage(int32_t page, int32_t quarters, int32_t phase);

// The first screen pixel that clicks a page pixel.
Point ToScreen(const PageScale& scale, Point page);
// Every screen pixel a page pixel of the inclusive `page` touches, inclusive.
Rect CoveringScreenRect(const PageScale& scale, const Rect& page);
// The screen pixels that click the half-open `page`, half-open.
Rect ClickScreenRect(const PageScale& scale, const Rect& page);
// The half-open `page` grown to every screen pixel it touches, half-open.
Rect OuterScreenRect(const PageScale& scale, const Rect& page);
// The page pixel a screen pixel clicks.
Point ToPage(const PageScale& scale, Point screen);

}  // namespace ventrolo::capture
