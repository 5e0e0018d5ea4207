#include "capture/needle_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ventrolo::capture {

namespace {

using platform::Pixel;

// The haystack values one needle pixel accepts, per channel: low to low + span.
struct Accepts {
    uint8_t lowBlue, lowGreen, lowRed;
    uint8_t spanBlue, spanGreen, spanRed;
};

// `tolerance` lies in 0..255.
Accepts AcceptsAround(Pixel p, int32_t tolerance) {
    const auto low = [tolerance](int32_t c) { return std::max(c - tolerance, 0); };
    const auto span = [&](int32_t c) {
        return static_cast<uint8_t>(std::min(c + tolerance, 255) - low(c));
    };
    const int32_t b = platform::BlueOf(p), g = platform::GreenOf(p), r = platform::RedOf(p);
    return {static_cast<uint8_t>(low(b)),
            static_cast<uint8_t>(low(g)),
            static_cast<uint8_t>(low(r)),
            span(b),
            span(g),
            span(r)};
}

// A channel below `low` wraps round to a large difference. Branch-free so that runs of
// candidates compile to vector code.
inline bool Accepted(Pixel p, const Accepts& a) {
    const bool blue = static_cast<uint8_t>(platform::BlueOf(p) - a.lowBlue) <= a.spanBlue;
    const bool green = static_cast<uint8_t>(platform::GreenOf(p) - a.lowGreen) <= a.spanGreen;
    const bool red = static_cast<uint8_t>(platform::RedOf(p) - a.lowRed) <= a.spanRed;
    return blue & green & red;
}

int32_t ColourDistance(Pixel a, Pixel b) {
    return std::abs(platform::BlueOf(a) - platform::BlueOf(b)) +
           std::abs(platform::GreenOf(a) - platform::GreenOf(b)) +
           std::abs(platform::RedOf(a) - platform::RedOf(b));
}

// The needle prepared for one haystack: every pixel as an offset from the candidate's
// top-left corner and the values it accepts, in test order. The first two, the probes,
// are the pixel farthest from the needle's mean colour and the one farthest from that,
// so that no flat stretch of screen passes both. The rest follow with the pixels farther
// than average from the mean first, as a stretch of screen that differs from the needle
// at all most likely differs there.
class NeedlePlan {
  public:
    // Neighbouring candidates tested side by side by the fuzzy scan.
    static constexpr int32_t kLanes = 16;

    NeedlePlan(const platform::Bitmap& needle, ptrdiff_t pitch, int32_t tolerance) {
        const std::vector<Entry> entries = InTestOrder(needle, pitch);
        tests_.reserve(entries.size());
        for (const Entry& e : entries) {
            tests_.push_back({e.offset, AcceptsAround(e.colour, tolerance)});
        }
    }

    // Screens a whole row of candidates with the two probes; `hits` gets 1 where both pass.
    void MarkProbeHits(const Pixel* firstCorner, int32_t count, uint8_t* hits) const {
        const Test& probeA = tests_.front();
        const Test& probeB = tests_[tests_.size() > 1 ? 1 : 0];
        const Pixel* a = firstCorner + probeA.offset;
        const Pixel* b = firstCorner + probeB.offset;
        const Accepts acceptA = probeA.accepts;
        const Accepts acceptB = probeB.accepts;
        for (int32_t x = 0; x < count; ++x) {
            hits[x] = Accepted(a[x], acceptA) & Accepted(b[x], acceptB);
        }
    }

    bool AllAccepted(const Pixel* corner) const {
        return std::all_of(tests_.begin(), tests_.end(), [corner](const Test& t) {
            return Accepted(corner[t.offset], t.accepts);
        });
    }

    // The leftmost of `count` (at most kLanes) neighbouring candidates from `corner`
    // rightwards that stays within the budget, or -1.
    int32_t FirstWithinBudget(const Pixel* corner, int32_t count, int32_t budget) const {
        int32_t failures[kLanes] = {};
        for (size_t i = 0; i < tests_.size(); ++i) {
            const Pixel* p = corner + tests_[i].offset;
            const Accepts a = tests_[i].accepts;
            for (int32_t lane = 0; lane < count; ++lane) {
                failures[lane] += !Accepted(p[lane], a);
            }
            if (i % 8 == 7 && std::all_of(failures, failures + count,
                                          [budget](int32_t f) { return f > budget; })) {
                return -1;
            }
        }
        const auto* first =
            std::find_if(failures, failures + count, [budget](int32_t f) { return f <= budget; });
        return first == failures + count ? -1 : static_cast<int32_t>(first - failures);
    }

  private:
    struct Entry {
        Pixel colour;
        int32_t distance;  // from the needle's mean colour
        ptrdiff_t offset;
    };

    static std::vector<Entry> InTestOrder(const platform::Bitmap& needle, ptrdiff_t pitch) {
        const Pixel mean = MeanColour(needle);
        std::vector<Entry> entries;
        entries.reserve(static_cast<size_t>(needle.Width()) * needle.Height());
        int64_t totalDistance = 0;
        for (int32_t y = 0; y < needle.Height(); ++y) {
            for (int32_t x = 0; x < needle.Width(); ++x) {
                const Pixel p = needle.At(x, y);
                entries.push_back({p, ColourDistance(p, mean), y * pitch + x});
                totalDistance += entries.back().distance;
            }
        }
        const auto first = entries.begin();
        std::iter_swap(first,
                       std::max_element(first, entries.end(), [](const Entry& a, const Entry& b) {
                           return a.distance < b.distance;
                       }));
        if (entries.size() > 1) {
            const Pixel probeA = first->colour;
            std::iter_swap(first + 1, std::max_element(first + 1, entries.end(),
                                                       [probeA](const Entry& a, const Entry& b) {
                                                           return ColourDistance(a.colour, probeA) <
                                                                  ColourDistance(b.colour, probeA);
                                                       }));
            const int64_t average = totalDistance / static_cast<int64_t>(entries.size());
            std::partition(first + 2, entries.end(),
                           [average](const Entry& e) { return e.distance > average; });
        }
        return entries;
    }

    static Pixel MeanColour(const platform::Bitmap& needle) {
        uint64_t blue = 0, green = 0, red = 0;
        for (int32_t y = 0; y < needle.Height(); ++y) {
            for (int32_t x = 0; x < needle.Width(); ++x) {
                const Pixel p = needle.At(x, y);
                blue += platform::BlueOf(p);
                green += platform::GreenOf(p);
                red += platform::RedOf(p);
            }
        }
        const uint64_t count = static_cast<uint64_t>(needle.Width()) * needle.Height();
        return platform::MakePixel(static_cast<uint8_t>(red / count),
                                   static_cast<uint8_t>(green / count),
                                   static_cast<uint8_t>(blue / count));
    }

    // What one needle pixel asks of the haystack.
    struct Test {
        ptrdiff_t offset;
        Accepts accepts;
    };
    std::vector<Test> tests_;
};

}  // namespace

PixelRows RowsOf(const platform::Bitmap& bitmap) {
    return {bitmap.Empty() ? nullptr : bitmap.Row(0), bitmap.Width(), bitmap.Width(),
            bitmap.Height()};
}

PixelRows RowsOf(const platform::Bitmap& bitmap, const Rect& r) {
    return {bitmap.Row(r.top) + r.left, bitmap.Width(), r.right - r.left + 1, r.bottom - r.top + 1};
}

std::optional<Point> FindNeedle(const PixelRows& haystack, const platform::Bitmap& needle,
                                int32_t tolerance, int32_t budget) {
    if (needle.Empty() || needle.Width() > haystack.width || needle.Height() > haystack.height) {
        return std::nullopt;
    }
    const int64_t area = int64_t{needle.Width()} * needle.Height();
    if (tolerance < 0) {
        // Every pixel fails, so the first candidate decides for all.
        return area <= budget ? std::optional<Point>(Point{0, 0}) : std::nullopt;
    }
    const NeedlePlan plan(needle, haystack.pitch, std::min(tolerance, 255));
    const int32_t columns = haystack.width - needle.Width() + 1;
    const int32_t rows = haystack.height - needle.Height() + 1;

    if (budget > 0) {
        for (int32_t y = 0; y < rows; ++y) {
            const Pixel* corner = haystack.origin + y * haystack.pitch;
            for (int32_t x = 0; x < columns; x += NeedlePlan::kLanes) {
                const int32_t count = std::min(NeedlePlan::kLanes, columns - x);
                const int32_t lane = plan.FirstWithinBudget(corner + x, count, budget);
                if (lane >= 0) {
                    return Point{x + lane, y};
                }
            }
        }
        return std::nullopt;
    }

    // Exact: a candidate row is screened by the probes in one pass; only the survivors
    // are tested pixel by pixel.
    std::vector<uint8_t> hits(static_cast<size_t>(columns));
    uint8_t* const end = hits.data() + columns;
    for (int32_t y = 0; y < rows; ++y) {
        const Pixel* corner = haystack.origin + y * haystack.pitch;
        plan.MarkProbeHits(corner, columns, hits.data());
        for (auto* hit = hits.data();
             (hit = static_cast<uint8_t*>(std::memchr(hit, 1, static_cast<size_t>(end - hit))));
             ++hit) {
            const auto x = static_cast<int32_t>(hit - hits.data());
            if (plan.AllAccepted(corner + x)) {
                return Point{x, y};
            }
        }
    }
    return std::nullopt;
}

}  // namespace ventrolo::capture
