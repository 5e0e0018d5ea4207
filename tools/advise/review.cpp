/*
 * Turns the text of a hand history into a printed report. ReviewHistoryFile loads the bytes and
 * passes them to ReviewHistory, which parses them, feeds each hand to a tally and sorts the
 * mistakes into groups by deuces. The report is collected in one string and written at the end,
 * after the messages about bad and skipped lines have gone to the error stream.
 */
#include "advise/review.h"

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/card_text.h"
#include "game/coach_tally.h"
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

// Takes a fraction, so 0.985 prints as "98.500 %". A missing value prints as "-", which keeps it
// apart from a real return of zero.
std::string Percent(std::optional<double> value) {
    if (!value) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3f %%", *value * 100.0);
    return text;
}

// The result is used as an index into the five groups, so it must stay within 0 to 4, as it does
// for five cards from one deck.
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
    // Skipped lines are reported but, unlike errors, do not change the exit status.
    for (const std::string& skipped : file.skipped) {
        err << skipped << '\n';
    }

    // The groups point into `file.hands`, which is const and outlives them, so the pointers stay
    // valid and no hand is copied.
    std::array<std::vector<const history::HistoryFile::Hand*>, kDeuceGroups.size()> groups;
    game::CoachTally tally;
    for (const auto& hand : file.hands) {
        const game::HandRecord& r = hand.entry.record;
        // Added before the mistake test, so the totals cover the hands that were played well too.
        tally.Add(r);
        // The code from here on dereferences `dealt` and `kept` of a mistake without testing them,
        // so Mistake() may hold only for records that have both.
        if (r.Mistake()) {
            groups[static_cast<size_t>(DeucesIn(*r.dealt))].push_back(&hand);
        }
    }

    std::string text;
    if (tally.Mistakes() == 0) {
        text += "No mistakes.\n";
    } else {
        text +=
            "Mistakes by the deuces dealt: the cards held, the best hold, and what the\n"
            "hold cost in coins; each group with its total.\n";
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty()) {
            continue;
        }
        // The group's heading shows its total above the hands, so the costs are summed in a pass
        // of their own first.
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
            text += "  line " + std::to_string(hand->line) + "  " + game::CardsText(*r.dealt) +
                    "  held " + game::HoldText(*r.dealt, *r.kept) + ", best " +
                    game::HoldText(*r.dealt, r.best) + ": " + Coins(r.Cost()) + "\n";
        }
    }
    text += '\n';
    text += "Hands: " + std::to_string(tally.Hands()) +
            ", known: " + std::to_string(tally.KnownHands()) +
            ", mistakes: " + std::to_string(tally.Mistakes()) + ", cost: " + Coins(tally.Cost()) +
            " coins\n";
    // Wide enough for the fixed words and two 64-bit numbers of up to 20 characters. The buffer is
    // used twice, so the first text must be appended before the second is formatted.
    char coins[96];
    std::snprintf(coins, sizeof coins, " (%lld coins won for %lld bet)\n",
                  static_cast<long long>(tally.Wins()), static_cast<long long>(tally.PaidBets()));
    text += "Return: " + Percent(tally.Return()) + coins;
    std::snprintf(coins, sizeof coins, " (best holds, %lld coins bet)\n",
                  static_cast<long long>(tally.KnownBets()));
    text += "Expected return of the hands as dealt: " + Percent(tally.ExpectedReturn()) + coins;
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
