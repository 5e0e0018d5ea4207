#include "capture/scale_one_copy.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "capture/channel_lanes.h"
#include "platform/free_memory.h"

namespace ventrolo::capture {

namespace {

constexpr int32_t kTileSize = 16;
// Tap weights are in 1/1024ths.
constexpr int32_t kOne = 1024;
constexpr int32_t kOneShift = 10;
// Looks at scale one in a row after which a scaled copy belongs to a look that is over (a
// zoomed page back at 100 %, a search that found the game) and its pixels are let go. A search
// tries other scales at every look, so it keeps what it goes on using.
constexpr int32_t kScaleOneLooksBeforeLettingGo = 8;

// The rounded mean of four pixels, the three channels at once in 16-bit lanes.
platform::Pixel MeanOfFour(const platform::Pixel* upper, const platform::Pixel* lower, int32_t left,
                           int32_t right) {
    const uint64_t sum = ChannelLanes(upper[left]) + ChannelLanes(upper[right]) +
                         ChannelLanes(lower[left]) + ChannelLanes(lower[right]);
    const uint64_t mean = ((sum + 0x0000'0002'0002'0002) >> 2) & 0x0000'00ff'00ff'00ff;
    return static_cast<platform::Pixel>(((mean >> 16) & 0xff0000) | ((mean >> 8) & 0xff00) |
                                        (mean & 0xff));
}

}  // namespace

// A browser drawing at a higher resolution covers each screen pixel with the page pixels
// it overlaps, in proportion: a screen pixel wholly inside a page pixel holds that page
// pixel's colour, one across an edge a blend of both sides. So a page pixel is read from
// the screen pixels wholly inside it; where there are none (every other pixel at 125 %),
// from the screen pixel it covers most, with the share of its neighbour taken back out,
// that neighbour being read from a screen pixel of its own.
std::vector<ScaleOneCopy::Taps> ScaleOneCopy::AxisTaps(int32_t pageLength, int32_t quarters,
                                                       int32_t phase) {
    auto inside = [&](int32_t p, int32_t& first) {
        const int32_t start = phase + p * quarters;
        first = (start + 3) / 4;
        return std::max(0, (start + quarters) / 4 - first);
    };
    std::vector<Taps> taps(static_cast<size_t>(pageLength));
    for (int32_t p = 0; p < pageLength; ++p) {
        Taps& t = taps[static_cast<size_t>(p)];
        int32_t first = 0;
        if (const int32_t n = inside(p, first); n > 0) {
            for (int32_t i = 0; i < n; ++i) {
                t.at[t.count] = first + i;
                t.weight[t.count++] = kOne / n + (i < kOne % n ? 1 : 0);
            }
            continue;
        }
        // No screen pixel lies wholly inside: the page pixel is shorter than two screen
        // pixels and straddles the edge between screen pixels `edge - 1` and `edge`.
        const int32_t start = phase + p * quarters;
        const int32_t edge = (start + quarters) / 4;
        const int32_t before = edge * 4 - start;  // quarters of the page pixel in `edge - 1`
        const int32_t after = quarters - before;
        const bool left = before >= after;
        const int32_t most = left ? edge - 1 : edge;
        const int32_t covered = left ? before : after;
        int32_t neighbourFirst = 0;
        const int32_t neighbour = left ? p - 1 : p + 1;
        const int32_t n =
            neighbour >= 0 && neighbour < pageLength ? inside(neighbour, neighbourFirst) : 0;
        if (n != 1) {
            t.at[0] = most;  // the edge of the window: the nearest screen pixel will do
            t.weight[0] = kOne;
            t.count = 1;
            continue;
        }
        t.at[0] = most;
        t.weight[0] = kOne * 4 / covered;
        t.at[1] = neighbourFirst;
        t.weight[1] = kOne - t.weight[0];
        t.count = 2;
    }
    return taps;
}

void ScaleOneCopy::Reset(const platform::Bitmap& screen, const PageScale& scale) {
    const bool sameGrid = screen_ && scale == scale_ && screen.Width() == screenWidth_ &&
                          screen.Height() == screenHeight_;
    screen_ = &screen;
    scale_ = scale;
    if (scale.IsOne()) {
        if (!sources_.empty() && ++scaleOneLooks_ >= kScaleOneLooksBeforeLettingGo) {
            scaled_ = platform::Bitmap();
            sources_ = std::vector<platform::Pixel>();
            platform::ReturnFreeMemory();
        }
        return;
    }
    scaleOneLooks_ = 0;
    if (sameGrid) {
        for (Tile& tile : tiles_) {
            tile = tile == Tile::Missing ? Tile::Missing : Tile::FromEarlierCopy;
        }
        return;
    }
    screenWidth_ = screen.Width();
    screenHeight_ = screen.Height();
    const int32_t width = PageLength(screen.Width(), scale.quarters, scale.phase.x);
    const int32_t height = PageLength(screen.Height(), scale.quarters, scale.phase.y);
    if (scaled_.Width() != width || scaled_.Height() != height) {
        scaled_ = platform::Bitmap(width, height);
    }
    columns_ = AxisTaps(width, scale.quarters, scale.phase.x);
    rows_ = AxisTaps(height, scale.quarters, scale.phase.y);
    tilesAcross_ = (width + kTileSize - 1) / kTileSize;
    const int32_t tilesDown = (height + kTileSize - 1) / kTileSize;
    tiles_.assign(static_cast<size_t>(tilesAcross_) * static_cast<size_t>(tilesDown),
                  Tile::Missing);
    // The widest and tallest footprint sets the slot every tile's source is kept in.
    int32_t widest = 0;
    int32_t tallest = 0;
    for (int32_t tx = 0; tx < tilesAcross_; ++tx) {
        const Rect f = Footprint(tx, 0);
        widest = std::max(widest, f.right - f.left + 1);
    }
    for (int32_t ty = 0; ty < tilesDown; ++ty) {
        const Rect f = Footprint(0, ty);
        tallest = std::max(tallest, f.bottom - f.top + 1);
    }
    sourceSlot_ = static_cast<size_t>(widest) * static_cast<size_t>(tallest);
    sources_.resize(sourceSlot_ * tiles_.size());
}

const platform::Bitmap& ScaleOneCopy::Ready(const Rect& area) {
    if (scale_.IsOne()) {
        return Screen();
    }
    const int32_t left = std::max(area.left, 0) / kTileSize;
    const int32_t top = std::max(area.top, 0) / kTileSize;
    const int32_t right = std::min(area.right, scaled_.Width() - 1);
    const int32_t bottom = std::min(area.bottom, scaled_.Height() - 1);
    for (int32_t ty = top; ty * kTileSize <= bottom; ++ty) {
        for (int32_t tx = left; tx * kTileSize <= right; ++tx) {
            const size_t index = static_cast<size_t>(ty * tilesAcross_ + tx);
            Tile& tile = tiles_[index];
            if (tile == Tile::Ready) {
                continue;
            }
            const Rect footprint = Footprint(tx, ty);
            if (tile == Tile::Missing || !SourceUnchanged(index, footprint)) {
                BringDown(tx, ty);
                KeepSource(index, footprint);
            }
            tile = Tile::Ready;
        }
    }
    return scaled_;
}

Rect ScaleOneCopy::Footprint(int32_t tileX, int32_t tileY) const {
    auto span = [](const std::vector<Taps>& taps, int32_t first, int32_t end, int32_t& low,
                   int32_t& high) {
        low = std::numeric_limits<int32_t>::max();
        high = std::numeric_limits<int32_t>::min();
        for (int32_t i = first; i < end; ++i) {
            const Taps& t = taps[static_cast<size_t>(i)];
            for (int32_t k = 0; k < t.count; ++k) {
                low = std::min(low, t.at[k]);
                high = std::max(high, t.at[k]);
            }
        }
    };
    Rect f;
    span(columns_, tileX * kTileSize,
         std::min((tileX + 1) * kTileSize, static_cast<int32_t>(columns_.size())), f.left, f.right);
    span(rows_, tileY * kTileSize,
         std::min((tileY + 1) * kTileSize, static_cast<int32_t>(rows_.size())), f.top, f.bottom);
    return f;
}

bool ScaleOneCopy::SourceUnchanged(size_t tile, const Rect& footprint) const {
    const size_t width = static_cast<size_t>(footprint.right - footprint.left + 1);
    const platform::Pixel* kept = sources_.data() + tile * sourceSlot_;
    for (int32_t y = footprint.top; y <= footprint.bottom; ++y, kept += width) {
        if (std::memcmp(screen_->Row(y) + footprint.left, kept, width * sizeof(platform::Pixel)) !=
            0) {
            return false;
        }
    }
    return true;
}

void ScaleOneCopy::KeepSource(size_t tile, const Rect& footprint) {
    const size_t width = static_cast<size_t>(footprint.right - footprint.left + 1);
    platform::Pixel* kept = sources_.data() + tile * sourceSlot_;
    for (int32_t y = footprint.top; y <= footprint.bottom; ++y, kept += width) {
        std::memcpy(kept, screen_->Row(y) + footprint.left, width * sizeof(platform::Pixel));
    }
}

void ScaleOneCopy::BringDown(int32_t tileX, int32_t tileY) {
    constexpr int32_t kHalf = 1 << (2 * kOneShift - 1);
    auto channel = [](int32_t sum) {
        return static_cast<uint8_t>(std::clamp(sum >> (2 * kOneShift), 0, 255));
    };
    const int32_t x1 = std::min((tileX + 1) * kTileSize, scaled_.Width());
    const int32_t y1 = std::min((tileY + 1) * kTileSize, scaled_.Height());
    for (int32_t y = tileY * kTileSize; y < y1; ++y) {
        const Taps& row = rows_[static_cast<size_t>(y)];
        platform::Pixel* out = scaled_.Row(y);
        for (int32_t x = tileX * kTileSize; x < x1; ++x) {
            const Taps& column = columns_[static_cast<size_t>(x)];
            // The two common cases, the same to the bit as the weighted sum below: one
            // screen pixel wholly inside (every page pixel at 150 and 175 %), and two by
            // two of them at 200 %.
            if (row.count == 1 && column.count == 1) {
                out[x] = screen_->Row(row.at[0])[column.at[0]];
                continue;
            }
            if (row.count == 2 && column.count == 2 && row.weight[0] == kOne / 2 &&
                row.weight[1] == kOne / 2 && column.weight[0] == kOne / 2 &&
                column.weight[1] == kOne / 2) {
                out[x] = MeanOfFour(screen_->Row(row.at[0]), screen_->Row(row.at[1]), column.at[0],
                                    column.at[1]);
                continue;
            }
            int32_t red = kHalf;
            int32_t green = kHalf;
            int32_t blue = kHalf;
            for (int32_t j = 0; j < row.count; ++j) {
                const platform::Pixel* in = screen_->Row(row.at[j]);
                for (int32_t i = 0; i < column.count; ++i) {
                    const int32_t w = row.weight[j] * column.weight[i];
                    const platform::Pixel p = in[column.at[i]];
                    red += w * platform::RedOf(p);
                    green += w * platform::GreenOf(p);
                    blue += w * platform::BlueOf(p);
                }
            }
            out[x] = platform::MakePixel(channel(red), channel(green), channel(blue));
        }
    }
}

}  // namespace ventrolo::capture
