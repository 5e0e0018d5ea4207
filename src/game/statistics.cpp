#include "game/statistics.h"

#include <algorithm>
#include <string>

namespace ventrolo::game {

namespace {

// Jumps beyond these are misreadings or refills, not the result of a hand.
constexpr int32_t kSmallestChange = -5;
constexpr int32_t kLargestChange = 10000;

}  // namespace

void Statistics::UpdateStatistics(const snapshot::Reading& reading, reader::GameReader& reader,
                                  MainWindowPort& window) {
    if (tokenBaseline_ == 0 || rereadTokens_) {
        tokenBaseline_ = reading.tokens;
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
        const int32_t tokens = std::max(reading.tokens, 0);
        const int64_t difference = int64_t{tokens} - tokenBaseline_;
        const int32_t change = difference < kSmallestChange || difference > kLargestChange
                                   ? 0
                                   : static_cast<int32_t>(difference);
        tokenBaseline_ = tokens;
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
