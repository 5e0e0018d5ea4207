#pragma once

// What the hand display shows: the skin under it, the captured card area (or the picture of
// the element about to be pressed, or an overlay's button), and the blinking marker on the
// place the program would click next. It draws into a bitmap; the widget only shows it.

#include <array>

#include "capture/transparent_bitmap.h"
#include "platform/bitmap.h"
#include "snapshot/clicks.h"
#include "snapshot/reading.h"

namespace ventrolo::ui {

inline constexpr int kMarkerCount = 5;
inline constexpr Point kNoMarker{-1, -1};
// Where the card-area picture starts, and the most of it that is shown.
inline constexpr Point kPictureOrigin{1, 1};
inline constexpr int32_t kPictureMaxWidth = 210;
inline constexpr int32_t kPictureMaxHeight = 160;

// The display's point of each slot of the state string.
Point SlotPoint(int slot);

class HintDisplayModel {
  public:
    // `skin` is the window's skin; the display shows the part of it from (8, 11).
    HintDisplayModel(platform::Bitmap skin, platform::Bitmap marker);

    // The reading to show: its state and its pictures.
    void SetText(const snapshot::Reading& reading);
    // `clickPoint` is where an entry ClickPointSlot points.
    void SetMarkers(const snapshot::ClickList& list, Point clickPoint);

    // One paint of a control of that size. With `alwaysHint` the marker blinks for a few
    // paints; without, it shows once, steadily.
    platform::Bitmap Paint(int32_t width, int32_t height, bool alwaysHint);

    const std::array<Point, kMarkerCount>& Markers() const { return markers_; }

  private:
    // Draws the first overlay button or pressed element; false when none applies.
    bool DrawElement(platform::Bitmap& canvas) const;
    void DrawCardArea(platform::Bitmap& canvas) const;

    // A click point of the game window on the shrunken card-area picture.
    Point MapOntoPicture(Point click) const;

    platform::Bitmap skin_;
    capture::CTransBmp marker_;
    snapshot::StateString text_;
    snapshot::ScreenPictures pictures_;
    std::array<Point, kMarkerCount> markers_;
    // 0: the marker is drawn at the next paint.
    int blinkPhase_ = 0;
    int paintCount_ = 0;
    std::array<Point, kMarkerCount> previousMarkers_{};
};

}  // namespace ventrolo::ui
