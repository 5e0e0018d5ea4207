/*
 * Compares bitmap pixels with a colour, channel by channel, for two purposes: painting a picture
 * in two colours, and finding the first matching pixel of a rectangle. Both go through the same
 * tolerance test and keep nothing between calls.
 */
#include "capture/colour_search.h"

#include <algorithm>
#include <cstdlib>

namespace ventrolo::capture {

namespace {

using platform::Pixel;

// Bounds inclusive; a negative tolerance matches nothing.
bool ChannelMatch(Pixel p, Pixel c, int32_t tolerance) {
    // With tolerance 10, a channel of 200 accepts 190 to 210; with 0 it must be equal.
    return std::abs(platform::BlueOf(p) - platform::BlueOf(c)) <= tolerance &&
           std::abs(platform::GreenOf(p) - platform::GreenOf(c)) <= tolerance &&
           std::abs(platform::RedOf(p) - platform::RedOf(c)) <= tolerance;
}

}  // namespace

bool IsolateColour(const platform::Bitmap& source, Pixel keep, Pixel other, platform::Bitmap& slot,
                   int32_t tolerance) {
    if (source.Empty()) {
        slot = {};
        return false;
    }
    // Source and slot may be the same bitmap. A new one would then wipe the pixels still to be
    // read; in place works because each pixel is read before it is overwritten.
    if (&slot != &source) {
        slot = platform::Bitmap(source.Width(), source.Height());
    }
    bool kept = false;
    for (int32_t y = 0; y < source.Height(); ++y) {
        const Pixel* in = source.Row(y);
        Pixel* out = slot.Row(y);
        for (int32_t x = 0; x < source.Width(); ++x) {
            const bool match = ChannelMatch(in[x], keep, tolerance);
            out[x] = match ? keep : other;
            kept = kept || match;
        }
    }
    return kept;
}

bool FindColourEdge(const platform::Bitmap& bitmap, Pixel colour, Point& found, int32_t x0,
                    int32_t y0, int32_t x1, int32_t y1, bool fromBottom, int32_t tolerance) {
    const int32_t width = bitmap.Width();
    const int32_t height = bitmap.Height();
    // Clipped below as well as above: a negative bound would read outside the picture.
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    // Nothing to search, as with an empty bitmap. This return leaves `found` as the caller had it,
    // whereas a search without a hit sets it to (-1, -1).
    if (x0 == width || y0 == height) {
        return false;
    }
    found = {-1, -1};
    // Zero or negative when the bounds are equal or reversed, and the loop then does not run.
    const int32_t rows = y1 - y0;
    for (int32_t i = 0; i < rows; ++i) {
        // Only the order of rows turns round: for y0 = 2 and y1 = 5 it is 4, 3, 2. Columns still
        // run from the left, so the hit is the leftmost one in its row.
        const int32_t y = fromBottom ? y1 - 1 - i : y0 + i;
        const Pixel* row = bitmap.Row(y);
        for (int32_t x = x0; x < x1; ++x) {
            if (ChannelMatch(row[x], colour, tolerance)) {
                found = {x, y};
                return true;
            }
        }
    }
    return false;
}

}  // namespace ventrolo::capture
