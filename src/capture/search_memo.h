#pragma once

// Answers of searches over a picture, each kept with the pixels it read. A reader looks at
// a mostly still page twice a second, and a search over pixels that did not change answers
// as it did before: recalled, it costs a comparison of those pixels instead of a search.

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace ventrolo::capture {

enum class SearchKind : int32_t {
    kFind,           // FindResourceImageFuzzy
    kClosestCentre,  // ClosestCentreNear, with the reach the caller always gives
};

struct SearchQuestion {
    SearchKind kind = SearchKind::kFind;
    int32_t needle = 0;
    Rect area{};  // inclusive; the search reads no pixel outside it, and black beyond the picture
    int32_t tolerance = 0;
    int32_t percent = 0;
    bool operator==(const SearchQuestion&) const = default;
};

struct SearchAnswer {
    bool found = false;
    Point at{};
};

class SearchMemo {
  public:
    // What `search` answers for `question` on `picture`: recalled when the question was
    // asked before and its area shows the same pixels, else searched and kept.
    template <typename Search>
    SearchAnswer Ask(const platform::Bitmap& picture, const SearchQuestion& question,
                     Search&& search) {
        if (const SearchAnswer* kept = Recall(picture, question)) {
            return *kept;
        }
        const SearchAnswer answer = search();
        Keep(picture, question, answer);
        return answer;
    }

  private:
    struct Entry {
        SearchQuestion question;
        platform::Bitmap area;  // the pixels the search read, black outside the picture
        SearchAnswer answer;
        uint64_t lastAsked = 0;
    };

    const SearchAnswer* Recall(const platform::Bitmap& picture, const SearchQuestion& question);
    void Keep(const platform::Bitmap& picture, const SearchQuestion& question, SearchAnswer answer);

    std::vector<Entry> entries_;
    uint64_t asked_ = 0;
};

// FindResourceImageFuzzy, asked through `memo`.
bool FindResourceImageRemembered(SearchMemo& memo, const platform::Bitmap& picture, int32_t number,
                                 Point& found, const Rect& area, int32_t tolerance,
                                 int32_t percent);

}  // namespace ventrolo::capture
