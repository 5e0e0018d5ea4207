#include "game/statistics.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ventrolo::game {

namespace {

// Jumps beyond these are misreadings or refills, not the result of a hand.
constexpr int32_t kSmallestChange = -5;
constexpr int32_t kLargestChange = 10000;

// The change from `from` to `to` over `hands` hands, when a game could make it.
std::optional<int32_t> Believable(int32_t from, int32_t to, int32_t hands) {
    const int64_t difference = int64_t{to} - from;
    if (difference < int64_t{kSmallestChange} * hands || difference > kLargestChange) {
        return std::nullopt;
    }
    return static_cast<int32_t>(difference);
}

}  // namespace

int32_t Statistics::CountTokens(int32_t tokens) {
    ++handsSinceBaseline_;
    std::optional<int32_t> change = Believable(tokenBaseline_, tokens, handsSinceBaseline_);
    if (!change && doubtedTokens_) {
        // The balance doubted last time was real (a refill) if this one follows from it.
        change = Believable(*doubtedTokens_, tokens, 1);
    } else if (!change) {
        // A misreading (a page caught mid-zoom or mid-redraw) or a refill: believed only
        // when the next count follows from it, and never the baseline before that.
        doubtedTokens_ = tokens;
        return 0;
    }
    tokenBaseline_ = tokens;
    doubtedTokens_.reset();
    handsSinceBaseline_ = 0;
    return change.value_or(0);
}

void Statistics::UpdateStatistics(const snapshot::Reading& reading, reader::GameReader& reader,
                                  MainWindowPort& window) {
    if (tokenBaseline_ == 0 || rereadTokens_) {
        tokenBaseline_ = reading.tokens;
        handsSinceBaseline_ = 0;
        doubtedTokens_.reset();
        rereadTokens_ = false;
    }

    if (snapshot::SlotSeen(reading.state, snapshot::kSlotBetStep)) {
        if (!armed_) {
            return;
        }
        armed_ = false;
        if (!firstPending_) {
            ++games_;
        }
        const int32_t change = CountTokens(std::max(reading.tokens, 0));
        if (!firstPending_ && change > best_) {
            best_ = change;
        }
        tokenTotal_ += change;
        window.SetStatusText(kPaneGames, "Games: " + std::to_string(games_), true);
        window.SetStatusText(kPaneBest, "Best: " + std::to_string(best_), true);
        window.SetStatusText(kPaneTokens, "Tokens: " + std::to_string(tokenTotal_), true);
        firstPending_ = false;
    } else if (reader.ShowsGameButtons() && reader.IsLocatedAndForeground()) {
        // Only a button seen dark counts; a splash or an overlay hides it, and the
        // betting screen that returns after one is no new hand.
        armed_ = true;
        firstPending_ = false;
    }
}

}  // namespace ventrolo::game
