#include "advise/review.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/card_text.h"
#include "history/history_folder.h"
#include "history/history_reader.h"
#include "platform/files.h"

namespace ventrolo::advise {

namespace {

// Mistakes are grouped by the deuces dealt: the first thing a deuces-wild player looks at,
// and what the strategy tables themselves are ordered by. A category of the best hold would
// split hands a player sees as alike ("a lone deuce and junk") by what the draw might make.
constexpr std::array<const char*, 5> kDeuceGroups = {"no deuce", "one deuce", "two deuces",
                                                     "three deuces", "four deuces"};

std::string Coins(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string Percent(double part, double whole) {
    if (whole <= 0) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3f %%", part / whole * 100.0);
    return text;
}

std::string CardText(game::CardIndex c) {
    snapshot::card card;
    card.rank = game::RankOf(c);
    card.suit = game::SuitOf(c);
    std::string text;
    game::AppendCard(text, card);
    return text;
}

std::string HandText(const game::DealtHand& hand) {
    std::string text;
    for (game::CardIndex c : hand) {
        text += text.empty() ? "" : " ";
        text += CardText(c);
    }
    return text;
}

// The cards of the hold, "nothing" for a draw of five.
std::string HoldText(const game::DealtHand& hand, game::HoldMask hold) {
    std::string text;
    for (size_t k = 0; k < hand.size(); ++k) {
        if (hold & (1u << k)) {
            text += text.empty() ? "" : " ";
            text += CardText(hand[k]);
        }
    }
    return text.empty() ? "nothing" : text;
}

int DeucesIn(const game::DealtHand& hand) {
    int deuces = 0;
    for (game::CardIndex c : hand) {
        deuces += game::IsDeuce(c) ? 1 : 0;
    }
    return deuces;
}

std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

int ReviewHistory(std::string_view bytes, std::ostream& out, std::ostream& err) {
    const history::HistoryFile file = history::ReadHistory(bytes);
    for (const std::string& error : file.errors) {
        err << error << '\n';
    }
    for (const std::string& skipped : file.skipped) {
        err << skipped << '\n';
    }

    std::array<std::vector<const history::HistoryFile::Hand*>, kDeuceGroups.size()> groups;
    size_t known = 0;
    size_t mistakes = 0;
    double cost = 0;
    double knownBets = 0;
    double bestCoins = 0;
    double wins = 0;
    double winBets = 0;
    for (const auto& hand : file.hands) {
        const game::HandRecord& r = hand.entry.record;
        if (r.win) {
            wins += *r.win;
            winBets += r.bet;
        }
        if (!r.Known()) {
            continue;
        }
        ++known;
        knownBets += r.bet;
        bestCoins += r.bet * r.bestPerCoin;
        if (r.Mistake()) {
            ++mistakes;
            cost += r.Cost();
            groups[static_cast<size_t>(DeucesIn(*r.dealt))].push_back(&hand);
        }
    }

    std::string text;
    if (mistakes == 0) {
        text += "No mistakes.\n";
    } else {
        text +=
            "Mistakes by the deuces dealt: the cards held, the best hold, and what the\n"
            "hold cost in coins on average.\n";
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty()) {
            continue;
        }
        double groupCost = 0;
        for (const auto* hand : groups[g]) {
            groupCost += hand->entry.record.Cost();
        }
        text += '\n';
        text += std::string(kDeuceGroups[g]) + ": " +
                Count(groups[g].size(), "mistake", "mistakes") + ", " + Coins(groupCost) +
                " coins\n";
        for (const auto* hand : groups[g]) {
            const game::HandRecord& r = hand->entry.record;
            text += "  line " + std::to_string(hand->line) + "  " + HandText(*r.dealt) + "  held " +
                    HoldText(*r.dealt, *r.kept) + ", best " + HoldText(*r.dealt, r.best) + ": " +
                    Coins(r.Cost()) + "\n";
        }
    }
    text += '\n';
    text += "Hands: " + std::to_string(file.hands.size()) + ", known: " + std::to_string(known) +
            ", mistakes: " + std::to_string(mistakes) + ", cost: " + Coins(cost) + " coins\n";
    char coins[96];
    std::snprintf(coins, sizeof coins, " (%.0f coins won for %.0f bet)\n", wins, winBets);
    text += "Return: " + Percent(wins, winBets) + coins;
    std::snprintf(coins, sizeof coins, " (best holds, %.0f coins bet)\n", knownBets);
    text += "Expected return of the hands as dealt: " + Percent(bestCoins, knownBets) + coins;
    out << text << std::flush;
    return file.errors.empty() ? 0 : 2;
}

int ReviewHistoryFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        err << "ventrolo-advise: cannot read " << game::QuotedInput(history::Utf8Text(path))
            << '\n';
        return 2;
    }
    return ReviewHistory(*bytes, out, err);
}

}  // namespace ventrolo::advise
