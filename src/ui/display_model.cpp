/*
 * Composes one frame of the display: the skin, then an element's picture or the card area, then
 * the marker. SetText must come before SetMarkers for the same reading, because a click point is
 * mapped with the card area stored by SetText. Paint is not a pure drawing call: it advances the
 * blink and clears a marker that has run out, so the number of paints, not the clock, sets how
 * long a marker lasts.
 */
#include "ui/display_model.h"

#include <algorithm>

namespace ventrolo::ui {

namespace {

constexpr Point kSkinOffset{8, 11};
constexpr int32_t kMarkerHalf = 12;
// The marker disappears at the paint after this many since it was set.
constexpr int kLastBlinkingPaint = 5;

struct AreaSize {
    int32_t width;
    int32_t height;
};

// The card area's size; an area never captured counts as one pixel.
AreaSize CardAreaSize(const Rect& r) {
    const AreaSize size{r.right - r.left + 1, r.bottom - r.top + 1};
    return size.width > 0 && size.height > 0 ? size : AreaSize{1, 1};
}

}  // namespace

// Slots 0 to 11 form a grid of four columns: slot 6 gives x = (2 + 1) * 16 = 48 and y = 1 * 16 + 8
// = 24. Slots 15 to 19 lie one pixel apart, which is enough for DrawElement to tell them from each
// other by their points.
Point SlotPoint(int n) {
    if (n >= 0 && n <= 11) {
        return {(n % 4 + 1) * 16, (n / 4) * 16 + 8};
    }
    if (n == 12) {
        return {60, 60};
    }
    if (n >= 15 && n <= 19) {
        return {n + 45, 60};
    }
    return {60, 80};  // 13, 14, 20, 21
}

HintDisplayModel::HintDisplayModel(platform::Bitmap skin, platform::Bitmap marker)
    : skin_(std::move(skin)), marker_(std::move(marker)) {
    markers_.fill(kNoMarker);
}

void HintDisplayModel::SetText(const snapshot::Reading& reading) {
    text_ = reading.state;
    pictures_ = reading.pictures;
}

// Shrinks each axis on its own and never enlarges: in an area 420 wide sx is 210 / 420 = 0.5, so a
// click 100 from the left edge lands at 0.5 * 100 + 1 = 51.
Point HintDisplayModel::MapOntoPicture(Point click) const {
    const Rect& r = pictures_.CardAreaRect;
    const AreaSize area = CardAreaSize(r);
    const float sx =
        static_cast<float>(std::min(area.width, kPictureMaxWidth)) / static_cast<float>(area.width);
    const float sy = static_cast<float>(std::min(area.height, kPictureMaxHeight)) /
                     static_cast<float>(area.height);
    return {static_cast<int32_t>(sx * static_cast<float>(click.x - r.left) + 1.0f),
            static_cast<int32_t>(sy * static_cast<float>(click.y - r.top) + 1.0f)};
}

void HintDisplayModel::SetMarkers(const snapshot::ClickList& list, Point clickPoint) {
    paintCount_ = 0;
    markers_.fill(kNoMarker);
    if (!list.empty()) {
        const int entry = list.front();
        markers_[0] =
            entry == snapshot::ClickPointSlot ? MapOntoPicture(clickPoint) : SlotPoint(entry);
    }
    // Compared with a copy, since Paint may have cleared markers_; setting the same target again
    // keeps the blink phase.
    if (markers_ != previousMarkers_) {
        blinkPhase_ = 0;  // a new target shows at once
    }
    previousMarkers_ = markers_;
}

bool HintDisplayModel::DrawElement(platform::Bitmap& canvas) const {
    const auto& pictures = pictures_.ElementPicture;
    for (int slot = snapshot::kSlotNoElementA; slot <= snapshot::kSlotNoElementB; ++slot) {
        if (snapshot::SlotSeen(text_, slot)) {
            const Point at = SlotPoint(slot);
            if (pictures[slot]) {
                capture::DrawTransparent(*pictures[slot], canvas, at.x, at.y);
            }
            return true;
        }
    }
    // These elements count only while the marker is on their point, so once Paint clears it this
    // loop finds nothing.
    for (int slot = snapshot::kSlotNoElementB; slot <= snapshot::kSlotBetStep; ++slot) {
        const Point at = SlotPoint(slot);
        if (snapshot::SlotSeen(text_, slot) && at == markers_[0]) {
            if (pictures[slot]) {
                capture::DrawTransparent(*pictures[slot], canvas, at.x, at.y);
            }
            return true;
        }
    }
    return false;
}

void HintDisplayModel::DrawCardArea(platform::Bitmap& canvas) const {
    if (!pictures_.CardAreaPicture) {
        return;
    }
    const AreaSize area = CardAreaSize(pictures_.CardAreaRect);
    // Drawn straight from the reader's picture: a copy per paint would cost ~650 KB.
    capture::DrawTransparentStretched(*pictures_.CardAreaPicture, canvas, kPictureOrigin.x,
                                      kPictureOrigin.y, std::min(area.width, kPictureMaxWidth),
                                      std::min(area.height, kPictureMaxHeight));
}

platform::Bitmap HintDisplayModel::Paint(int32_t width, int32_t height, bool alwaysHint) {
    platform::Bitmap canvas = skin_.Crop(
        {kSkinOffset.x, kSkinOffset.y, kSkinOffset.x + width - 1, kSkinOffset.y + height - 1});
    if (text_.empty()) {
        return canvas;
    }
    if (!DrawElement(canvas)) {
        DrawCardArea(canvas);
    }
    for (Point& m : markers_) {
        if (m.x < 0 || m.y < 0) {
            continue;
        }
        if (blinkPhase_ == 0 || !alwaysHint) {
            marker_.DrawTransparent(canvas, m.x - kMarkerHalf, m.y - kMarkerHalf);
        }
        // With alwaysHint and a start at phase 0, the marker is drawn at counts 0, 2, 4 and 6 and
        // cleared at 6, after that last drawing.
        if (paintCount_ > kLastBlinkingPaint || !alwaysHint) {
            m = kNoMarker;
        }
    }
    ++paintCount_;
    blinkPhase_ = blinkPhase_ == 0 ? 1 : 0;
    return canvas;
}

}  // namespace ventrolo::ui
