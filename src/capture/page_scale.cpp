/*
 * Converts points and rectangles between screen and page pixels in pure integer arithmetic, with
 * quarters of a screen pixel as the common unit. Going to the screen, StartQuarter places a page
 * edge and a division by 4 rounds it up or down, depending on whether clicked or merely touched
 * pixels are wanted. Each axis is worked out alone with its own phase, and `quarters` must be
 * above zero.
 */
#include "capture/page_scale.h"

namespace ventrolo::capture {

namespace {

// Floor division for a positive divisor.
int32_t FloorDiv(int32_t a, int32_t b) {
    // C++ division truncates toward zero, so negatives are negated and rounded up: -1 by 4 gives
    // -((1 + 3) / 4) = -1, not 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int32_t CeilDiv(int32_t a, int32_t b) {
    return -FloorDiv(-a, b);
}

// Quarter at which page pixel `page` starts.
int32_t StartQuarter(int32_t page, int32_t quarters, int32_t phase) {
    return phase + page * quarters;
}

}  // namespace

int32_t PageOfScreen(int32_t screen, int32_t quarters, int32_t phase) {
    return FloorDiv(screen * 4 - phase, quarters);
}

int32_t PageLength(int32_t screenLength, int32_t quarters, int32_t phase) {
    // A page pixel cut off at the end is not counted: 10 screen pixels at 6 quarters, phase 2,
    // give 38 / 6 = 6.
    return screenLength * 4 > phase ? (screenLength * 4 - phase) / quarters : 0;
}

int32_t ScreenOfPage(int32_t page, int32_t quarters, int32_t phase) {
    // At 5 quarters, phase 0, page pixel 1 starts at quarter 5; screen pixel 1 begins at quarter
    // 4, still in page pixel 0, so the answer rounds up to 2.
    return CeilDiv(StartQuarter(page, quarters, phase), 4);
}

Point ToScreen(const PageScale& s, Point page) {
    return {ScreenOfPage(page.x, s.quarters, s.phase.x),
            ScreenOfPage(page.y, s.quarters, s.phase.y)};
}

Rect CoveringScreenRect(const PageScale& s, const Rect& page) {
    auto first = [&](int32_t p, int32_t phase) {
        return FloorDiv(StartQuarter(p, s.quarters, phase), 4);
    };
    auto last = [&](int32_t p, int32_t phase) {
        // Stepping back one quarter from the next page pixel's start keeps the end inclusive.
        return FloorDiv(StartQuarter(p + 1, s.quarters, phase) - 1, 4);
    };
    return {first(page.left, s.phase.x), first(page.top, s.phase.y), last(page.right, s.phase.x),
            last(page.bottom, s.phase.y)};
}

Rect ClickScreenRect(const PageScale& s, const Rect& page) {
    return {ScreenOfPage(page.left, s.quarters, s.phase.x),
            ScreenOfPage(page.top, s.quarters, s.phase.y),
            ScreenOfPage(page.right, s.quarters, s.phase.x),
            ScreenOfPage(page.bottom, s.quarters, s.phase.y)};
}

Rect OuterScreenRect(const PageScale& s, const Rect& page) {
    auto start = [&](int32_t p, int32_t phase) {
        return FloorDiv(StartQuarter(p, s.quarters, phase), 4);
    };
    auto end = [&](int32_t p, int32_t phase) {
        return CeilDiv(StartQuarter(p, s.quarters, phase), 4);
    };
    return {start(page.left, s.phase.x), start(page.top, s.phase.y), end(page.right, s.phase.x),
            end(page.bottom, s.phase.y)};
}

Point ToPage(const PageScale& s, Point screen) {
    return {PageOfScreen(screen.x, s.quarters, s.phase.x),
            PageOfScreen(screen.y, s.quarters, s.phase.y)};
}

}  // namespace ventrolo::capture
