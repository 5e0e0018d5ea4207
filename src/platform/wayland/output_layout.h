#pragma once

// The outputs as the compositor places them: where each lies in the layout, in logical
// pixels, and how many of its own pixels it shows per logical one.

#include <string>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::platform::wayland {

struct LayoutOutput {
    std::string name;
    Rect logical;  // in the layout, right and bottom exclusive
    double scale = 1;
    bool turned = false;  // rotated or flipped: its copies are not in the layout's direction
};

// Screen pixels are the outputs' own pixels: a page at a high display scale is read at the
// resolution it is drawn at, as on X11. With outputs of different scales the largest is
// taken, and the others' pixels are spread over it.
class ScreenScale {
  public:
    explicit ScreenScale(const std::vector<LayoutOutput>& outputs);
    double Factor() const { return factor_; }
    Rect ToScreen(const Rect& logical) const;
    // In logical pixels, for a size asked of the compositor.
    int32_t ToLogical(int32_t screenLength) const;

  private:
    double factor_ = 1;
};

}  // namespace ventrolo::platform::wayland
