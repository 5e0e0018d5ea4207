#include "refdata/reference_images.h"

#include <algorithm>

#include "capture/image_search.h"
#include "pngio/png_io.h"
#include "reader/layout.h"
#include "resources/resource_numbers.h"

namespace ventrolo::refdata {

namespace {

namespace bitmaps = resources::bitmaps;

// Where the practice table puts the game: the layout's origin and the home icon's centre.
constexpr Point kOrigin{270, 515};
constexpr Point kHome{817, 100};

Rect Centred(Point c, int32_t width, int32_t height) {
    const Rect r{c.x - width / 2, c.y - height / 2, 0, 0};
    return {r.left, r.top, r.left + width - 1, r.top + height - 1};
}

// The practice table's overlay buttons (its layout puts them where the reader's search
// areas, taken from the home icon, expect them).
constexpr Rect kContinueButton{323, 448, 522, 491};
constexpr Rect kReturnButton{320, 218, 519, 261};

// Caption lettering: white capitals on the blue button.
bool IsCaptionInk(platform::Pixel p) {
    return platform::RedOf(p) >= 200 && platform::GreenOf(p) >= 200 && platform::BlueOf(p) >= 200;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The bounding box of the caption's ink inside the button; false when there is none.
bool CaptionBox(const platform::Bitmap& page, const Rect& area, Rect& box) {
    box = {area.right, area.bottom, area.left, area.top};
    bool found = false;
    for (int32_t y = std::max(area.top, 0); y <= std::min(area.bottom, page.Height() - 1); ++y) {
        for (int32_t x = std::max(area.left, 0); x <= std::min(area.right, page.Width() - 1); ++x) {
            if (IsCaptionInk(page.At(x, y))) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
                found = true;
            }
        }
    }
    return found;
}

// A strip of the caption's middle rows; `alignRight` keeps its right part, else its middle.
Rect CaptionStrip(const Rect& caption, int32_t width, int32_t height, bool alignRight) {
    const int32_t top = (caption.top + caption.bottom + 1) / 2 - height / 2;
    const int32_t left =
        alignRight ? caption.right + 2 - width : (caption.left + caption.right + 1) / 2 - width / 2;
    return {left, top, left + width - 1, top + height - 1};
}

bool Load(const std::filesystem::path& fixtures, const char* scene, platform::Bitmap& page,
          std::string& error) {
    return pngio::ReadPng(fixtures / (std::string(scene) + ".png"), page, error);
}

struct LabelCut {
    int32_t number;
    int32_t width;
    int32_t height;
    bool alignRight;
    // The click rectangle the reader makes around the label's centre.
    int32_t clickLeft;
    int32_t clickRight;
};

// Searches the label as the reader does and checks that the click rectangle it would make
// lies on the button, so a label that also matches somewhere else is caught here.
bool ClickLandsOnButton(const platform::Bitmap& page, const platform::Bitmap& label,
                        const Rect& searchArea, const Rect& button, const LabelCut& cut) {
    Point found;
    const bool hit = capture::FindImageFuzzy(page.Crop(searchArea), label, found, 55, 20);
    const Point c{found.x + searchArea.left, found.y + searchArea.top};
    return hit && Inside({c.x - cut.clickLeft, c.y - 15, c.x + cut.clickRight, c.y + 15}, button);
}

bool CutLabels(const std::filesystem::path& fixtures, const char* scene, const Rect& searchArea,
               const Rect& button, std::initializer_list<LabelCut> cuts,
               std::vector<ReferenceImage>& out, std::string& error) {
    platform::Bitmap page;
    if (!Load(fixtures, scene, page, error)) {
        return false;
    }
    // Inside the rounded corners, where the button is all blue but for its caption.
    constexpr int32_t kInset = 6;
    Rect caption;
    if (!CaptionBox(page,
                    {button.left + kInset, button.top + kInset, button.right - kInset,
                     button.bottom - kInset},
                    caption)) {
        error = std::string(scene) + ": no caption on the overlay button";
        return false;
    }
    for (const LabelCut& cut : cuts) {
        platform::Bitmap label =
            page.Crop(CaptionStrip(caption, cut.width, cut.height, cut.alignRight));
        if (!ClickLandsOnButton(page, label, searchArea, button, cut)) {
            error = std::string(scene) + ": label " + std::to_string(cut.number) +
                    " is found off its button";
            return false;
        }
        out.push_back({cut.number, std::move(label)});
    }
    return true;
}

}  // namespace

bool CutReferenceImages(const std::filesystem::path& fixtures, std::vector<ReferenceImage>& out,
                        std::string& error) {
    platform::Bitmap betting;
    if (!Load(fixtures, "betting", betting, error)) {
        return false;
    }
    out.push_back({bitmaps::HomeIcon, betting.Crop(Centred(kHome, 23, 23))});
    out.push_back({bitmaps::CardAreaMarkerA, betting.Crop(Centred(kOrigin, 19, 19))});

    const auto overlayRects = reader::LayoutFor(kHome).ElementRect;
    const Rect continueArea = overlayRects[13];
    const Rect returnArea = overlayRects[14];
    return CutLabels(fixtures, "overlay-continue", continueArea, kContinueButton,
                     {{bitmaps::ContinueLabel, 85, 8, false, 70, 70}}, out, error) &&
           CutLabels(fixtures, "overlay-continue-game", returnArea, kReturnButton,
                     {{bitmaps::ContinueGameLabelA, 78, 9, true, 90, 50},
                      {bitmaps::ContinueGameLabelB, 83, 8, true, 90, 50}},
                     out, error) &&
           CutLabels(fixtures, "overlay-back-to-game", returnArea, kReturnButton,
                     {{bitmaps::BackToGameLabelA, 82, 9, false, 70, 70},
                      {bitmaps::BackToGameLabelB, 83, 9, false, 70, 70}},
                     out, error);
}

}  // namespace ventrolo::refdata
