#pragma once

// Where the main window puts things on its skin, in skin pixels: the artwork is drawn to fit.

#include <QRect>
#include <array>

namespace ventrolo::artwork {

inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;

// Collapsing shows the skin from this row down and moves the buttons up by as much.
inline constexpr int kCollapseOffset = 232;

// The hand display shows the skin under it, save where its shrunken card-area picture
// covers this.
inline constexpr QRect kCardPicture{9, 12, 210, 160};

inline constexpr QRect kShowHintButton{16, 235, 90, 29};
inline constexpr QRect kPlayHintButton{16, 269, 90, 29};
inline constexpr QRect kAutoPlayButton{120, 235, 90, 29};
inline constexpr QRect kCollapseButton{120, 269, 90, 29};
inline constexpr std::array<QRect, 4> kButtons{kShowHintButton, kPlayHintButton, kAutoPlayButton,
                                               kCollapseButton};

// The five status panes of a client area of width w and height h (right and bottom
// exclusive): 0 and 1 on the status strip, 2 to 4 in the statistics box.
inline constexpr std::array<QRect, 5> StatusPanes(int w, int h) {
    const auto pane = [](int left, int top, int right, int bottom) {
        return QRect(left, top, right - left, bottom - top);
    };
    return {pane(9, h - 21, w - 75, h - 4), pane(w - 59, h - 19, w, h - 4),
            pane(w - 215, h - 138, w - 116, h - 125), pane(w - 115, h - 138, w - 5, h - 125),
            pane(w - 215, h - 120, w - 5, h - 105)};
}

}  // namespace ventrolo::artwork
