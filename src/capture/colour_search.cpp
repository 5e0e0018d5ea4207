#include "capture/colour_search.h"

#include <algorithm>

#include "capture/image_search.h"

namespace ventrolo::capture {

bool IsolateColour(const platform::Bitmap& source, ColourRef keep, ColourRef other,
                   platform::Bitmap& slot, int32_t tolerance) {
    CxImage image;
    image.LoadFromBitmap(source);
    const bool kept = IsolateColour(image, keep, other, tolerance);
    slot = image.ToBitmap();
    return kept;
}

bool IsolateColour(CxImage& image, ColourRef keep, ColourRef other, int32_t tolerance) {
    bool kept = false;
    for (int32_t row = 0; row < image.Height(); ++row) {
        for (int32_t x = 0; x < image.Width(); ++x) {
            const bool match = ChannelMatch(image.PixelAt(x, row), keep, tolerance);
            image.SetPixel(x, row, match ? keep : other);
            kept = kept || match;
        }
    }
    return kept;
}

bool FindColourEdge(const platform::Bitmap& bitmap, ColourRef colour, Point& found, int32_t x0,
                    int32_t y0, int32_t x1, int32_t y1, bool fromBottom) {
    CxImage image;
    image.LoadFromBitmap(bitmap);
    return FindColourEdge(image, colour, found, x0, y0, x1, y1, fromBottom);
}

bool FindColourEdge(const CxImage& image, ColourRef colour, Point& found, int32_t x0,
                    int32_t y0, int32_t x1, int32_t y1, bool fromBottom) {
    const int32_t width = image.Width();
    const int32_t height = image.Height();
    // Clipped below as well as above: a negative bound would read outside the image.
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    if (x0 == width || y0 == height) {
        return false;
    }
    found = {-1, -1};
    const int32_t tolerance = SearchState().MatchTolerance;
    const bool exact = image.HasPalette();
    const int32_t rows = y1 - y0;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = fromBottom ? y1 - 1 - i : y0 + i;
        const int32_t memoryRow = height - 1 - y;
        for (int32_t x = x0; x < x1; ++x) {
            const ColourQuad pixel = image.PixelAt(x, memoryRow);
            if (exact ? SameColour(pixel, colour) : ChannelMatch(pixel, colour, tolerance)) {
                found = {x, y};
                return true;
            }
        }
    }
    return false;
}

}  // namespace ventrolo::capture
