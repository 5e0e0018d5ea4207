#include "game/statistics.h"

#include <algorithm>
#include <string>

namespace ventrolo::game {

namespace {

// Jumps beyond these are misreadings or refills, not the result of a hand.
constexpr int32_t kSmallestChange = -5;
constexpr int32_t kLargestChange = 10000;

}  // namespace

StatisticsValues& Statistics() {
    static StatisticsValues values;
    return values;
}

void ResetStatistics() { Statistics() = StatisticsValues{}; }

void UpdateStatistics(const snapshot::StateString& state, reader::GameReader& reader,
                      MainWindowPort& window) {
    auto& s = Statistics();
    if (s.tokenBaseline == 0 || s.rereadTokens) {
        s.tokenBaseline = reader.ReadTokenCounter();
        s.rereadTokens = false;
    }

    if (snapshot::SlotSeen(state, snapshot::kSlotBetStep)) {
        if (!s.armed) {
            return;
        }
        s.armed = false;
        if (!s.firstPending) {
            ++s.games;
        }
        const int32_t tokens = std::max(reader.ReadTokenCounter(), 0);
        const int64_t difference = int64_t{tokens} - s.tokenBaseline;
        const int32_t change = difference < kSmallestChange || difference > kLargestChange
                                   ? 0
                                   : static_cast<int32_t>(difference);
        s.tokenBaseline = tokens;
        if (!s.firstPending && change > s.best) {
            s.best = change;
        }
        s.tokenTotal += change;
        window.SetStatusText(kPaneGames, "Games: " + std::to_string(s.games), true);
        window.SetStatusText(kPaneBest, "Best: " + std::to_string(s.best), true);
        window.SetStatusText(kPaneTokens, "Tokens: " + std::to_string(s.tokenTotal), true);
        s.firstPending = false;
    } else if (reader.ShowsGameButtons() && reader.IsLocatedAndForeground()) {
        // Only a button seen dark counts; a splash or an overlay hides it, and the
        // betting screen that returns after one is no new hand.
        s.armed = true;
        s.firstPending = false;
    }
}

}  // namespace ventrolo::game
