#include "capture/search_memo.h"

#include <algorithm>

#include "capture/image_search.h"
#include "capture/window_capture.h"

namespace ventrolo::capture {

namespace {

// A look asks a few dozen questions at most; more entries would only be compared in vain.
constexpr size_t kEntries = 24;
// An answer not asked for again within this many questions (a few looks) belongs to a search
// that is over (the game's search regions, once it is found): its pixels are let go.
constexpr uint64_t kForgottenAfterQuestions = 4 * kEntries;

}  // namespace

const SearchAnswer* SearchMemo::Recall(const platform::Bitmap& picture,
                                       const SearchQuestion& question) {
    ++asked_;
    const auto entry = std::ranges::find(entries_, question, &Entry::question);
    if (entry == entries_.end() || !RegionShows(picture, question.area, entry->area)) {
        return nullptr;
    }
    entry->lastAsked = asked_;
    return &entry->answer;
}

void SearchMemo::Keep(const platform::Bitmap& picture, const SearchQuestion& question,
                      SearchAnswer answer) {
    std::erase_if(entries_, [&](const Entry& e) {
        return asked_ - e.lastAsked > kForgottenAfterQuestions && !(e.question == question);
    });
    auto entry = std::ranges::find(entries_, question, &Entry::question);
    if (entry == entries_.end()) {
        entry = entries_.size() < kEntries
                    ? entries_.emplace(entries_.end())
                    : std::ranges::min_element(entries_, {}, &Entry::lastAsked);
    }
    entry->question = question;
    CaptureRegion(picture, question.area, entry->area);
    entry->answer = answer;
    entry->lastAsked = asked_;
}

bool FindResourceImageRemembered(SearchMemo& memo, const platform::Bitmap& picture, int32_t number,
                                 Point& found, const Rect& area, int32_t tolerance,
                                 int32_t percent) {
    const SearchAnswer answer =
        memo.Ask(picture, {SearchKind::kFind, number, area, tolerance, percent}, [&] {
            SearchAnswer a;
            a.found = FindResourceImageFuzzy(picture, number, a.at, area, tolerance, percent);
            return a;
        });
    if (answer.found) {
        found = answer.at;
    }
    return answer.found;
}

}  // namespace ventrolo::capture
