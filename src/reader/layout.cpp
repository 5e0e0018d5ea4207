/*
 * Turns the game-area origin into the rectangles and click points the reader uses by adding fixed
 * pixel offsets, negative for places left of or above it. Nothing is kept between calls, so a
 * moved origin needs its places computed again.
 */
#include "reader/layout.h"

namespace ventrolo::reader {

namespace {

Rect Offset(Point o, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return {o.x + left, o.y + top, o.x + right, o.y + bottom};
}

}  // namespace

snapshot::ElementPlaces LayoutFor(Point o) {
    snapshot::ElementPlaces layout;
    auto& r = layout.ElementRect;
    r[12] = Offset(o, -130, 324, -84, 365);
    r[13] = Offset(o, -553, 290, -235, 511);
    r[14] = Offset(o, -609, -60, -183, 183);
    r[15] = Offset(o, -130, 324, -84, 365);
    r[16] = Offset(o, 262, 4, 385, 66);
    r[17] = r[16];
    r[18] = Offset(o, 185, 4, 251, 68);
    r[19] = Offset(o, -84, 4, -16, 67);
    // The click points lie inside rectangles set above, right in r[16], middle in r[18] and left
    // in r[19], so they must move together.
    layout.ClickPointRight = {o.x + 324, o.y + 37};
    layout.ClickPointMiddle = {o.x + 218, o.y + 34};
    layout.ClickPointLeft = {o.x - 52, o.y + 35};
    return layout;
}

// Card 2 shifts the box by 208, so it spans o.x + 102 to o.x + 148.
Rect RankGlyphBox(Point o, int card) {
    const int32_t k = kCardPitch * card;
    return Offset(o, -106 + k, -233, -60 + k, -189);
}

Rect SuitGlyphBox(Point o, int card) {
    const int32_t k = kCardPitch * card;
    return Offset(o, -105 + k, -188, -72 + k, -164);
}

Rect HeldMarkerBox(Point o, int card) {
    const int32_t k = kCardPitch * card;
    return Offset(o, -105 + k, -69, -15 + k, -38);
}

Rect BetDisplayBox(Point o) {
    return Offset(o, 34, 40, 58, 66);
}

Rect TokenCounterBox(Point o) {
    return Offset(o, 368, -504, 512, -484);
}

Rect CardAreaPictureBox(Point o) {
    return Offset(o, -111, -237, 413, 70);
}

Rect PayTableNumberBox(Point o, int row) {
    const int32_t k = kPayTableRowPitch * row;
    return Offset(o, 405, -460 + k, 488, -447 + k);
}

}  // namespace ventrolo::reader
