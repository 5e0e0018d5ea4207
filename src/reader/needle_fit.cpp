/*
 * Refines where a reference picture lies on the page copy and measures how closely it fits there.
 * Both jobs first ask the copy for the pixels around the position, then compare the picture with
 * those.
 */
#include "reader/needle_fit.h"

#include "capture/image_search.h"
#include "capture/resource_bitmaps.h"

namespace ventrolo::reader {

namespace {

// How far from where a picture fits best a match within a scale's slack may lie.
constexpr int32_t kSettleReach = 5;

}  // namespace

// Half the picture, the settle reach and one pixel more: a picture 21 wide found at x = 100 gives
// 84 to 116.
Rect SettleArea(int32_t bitmap, Point found) {
    const platform::Bitmap& needle = capture::LoadResourceBitmap(bitmap);
    const int32_t reachX = needle.Width() / 2 + kSettleReach + 1;
    const int32_t reachY = needle.Height() / 2 + kSettleReach + 1;
    return {found.x - reachX, found.y - reachY, found.x + reachX, found.y + reachY};
}

Point Settle(capture::ScaleOneCopy& page, int32_t bitmap, Point found) {
    // At scale 1 the match stands as found, and no pixels are requested.
    if (page.Scale().IsOne()) {
        return found;
    }
    const platform::Bitmap& picture = page.Ready(SettleArea(bitmap, found));
    return capture::ClosestCentreNear(picture, capture::LoadResourceBitmap(bitmap), found,
                                      kSettleReach);
}

int64_t MeanDistance(capture::ScaleOneCopy& page, int32_t bitmap, Point centre) {
    const platform::Bitmap& needle = capture::LoadResourceBitmap(bitmap);
    const int32_t halfX = needle.Width() / 2 + 1;
    const int32_t halfY = needle.Height() / 2 + 1;
    const platform::Bitmap& picture =
        page.Ready({centre.x - halfX, centre.y - halfY, centre.x + halfX, centre.y + halfY});
    // Multiplying before the integer division keeps the fraction: a distance of 300 over 400
    // pixels gives 768, not 0.
    return capture::NeedleDistance(picture, needle, centre) * kFitUnit /
           (int64_t{needle.Width()} * needle.Height());
}

}  // namespace ventrolo::reader
