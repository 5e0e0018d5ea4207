/*
 * Turns lines of text into hands and writes an answer for each. EachHand does the reading, error
 * reporting and flushing, while RunAdvisor and RunHoldValues pass it a lambda that appends to its
 * buffer. MakeAdvisor decides whether hold values are built, and shares one table between the
 * advisor and its strategy. ReturnLine reads no hands and builds the values itself when the
 * advisor has none.
 */
#include "advise/advisor.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>

#include "game/exact_return.h"
#include "reader/layout.h"

namespace ventrolo::advise {

namespace {

// Any origin gives distinct points; this one is where the practice table puts its game.
constexpr Point kOrigin{270, 515};

// The npos test must come first: a blank line has no character to index. "  # note" is skipped as
// well, since leading blanks don't count.
bool IsSkipped(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

// Checked after an answer is appended, so the buffer can pass this size by up to one answer.
constexpr size_t kFlushAt = 1 << 16;

std::string PerCoin(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

void AppendHand(std::string& out, const game::HandCards& hand) {
    for (size_t k = 0; k < hand.size(); ++k) {
        if (k > 0) {
            out += ' ';
        }
        game::AppendCard(out, hand[k]);
    }
}

// Bit k of the mask becomes digit k + 1, so 10010 in binary gives "2 5". The text in `out` must
// already end with the tab before this field: back() needs a non-empty string, and that tab is
// what suppresses the space before the first digit.
void AppendPositions(std::string& out, game::HoldMask kept) {
    if (kept == 0) {
        out += '-';
    }
    for (int k = 0; k < 5; ++k) {
        if (kept & (1u << k)) {
            if (out.back() != '\t') {
                out += ' ';
            }
            out += static_cast<char>('1' + k);
        }
    }
}

// Reads hand after hand, reporting bad lines in line order with the answers.
template <typename Answer>
int EachHand(std::istream& in, std::ostream& out, std::ostream& err, Answer answer) {
    int status = 0;
    std::string line;
    std::string error;
    std::string buffer;
    // The count advances on skipped and bad lines too, so a complaint names the line's place in
    // the input.
    for (long number = 1; std::getline(in, line); ++number) {
        if (IsSkipped(line)) {
            continue;
        }
        game::HandCards hand;
        if (!game::ParseHand(line, hand, error)) {
            out << buffer << std::flush;  // keep answers and complaints in line order
            buffer.clear();
            err << "line " << number << ": " << error << '\n';
            status = 2;
            continue;
        }
        answer(buffer, hand);
        if (buffer.size() >= kFlushAt) {
            out << buffer;
            buffer.clear();
        }
    }
    out << buffer << std::flush;
    return status;
}

}  // namespace

Advisor MakeAdvisor(const AdvisorOptions& options) {
    Advisor advisor{options, nullptr, {}};
    if (options.bestReturn || options.showValues) {
        advisor.values = game::HoldValues::Build(options.payTable);
    }
    if (options.bestReturn) {
        // The strategy takes a shared future, so the finished table is wrapped in a promise that
        // is already fulfilled. The future keeps the result after `built` is gone.
        std::promise<std::shared_ptr<const game::HoldValues>> built;
        built.set_value(advisor.values);
        advisor.strategy = game::Strategy::BestReturn(built.get_future().share());
    }
    return advisor;
}

void AppendAdvice(std::string& out, const game::HandCards& hand, const Advisor& advisor) {
    game::HandCards placed = hand;
    // The walk works on screen points, which typed hands lack. Each card of the copy gets a point
    // just inside its own rank box, so the five stay distinct.
    for (int k = 0; k < 5; ++k) {
        const Rect box = reader::RankGlyphBox(kOrigin, k);
        placed[k].x = box.left + 5;
        placed[k].y = box.top + 5;
    }
    const game::ClickWalk walk =
        game::WalkHold(placed, reader::LayoutFor(kOrigin).ClickPointRight, advisor.strategy);
    if (!walk.advised) {
        out += '-';
    }
    // Card indices count from 0 and the output from 1: a walk over cards 0 and 3 prints "1 4 D",
    // and an advised walk without clicks prints just "D".
    for (int i = 0; walk.advised && i < walk.count; ++i) {
        out += static_cast<char>('1' + walk.cards[i]);
        out += ' ';
    }
    if (walk.advised) {
        out += 'D';
    }
    if (advisor.options.showRule) {
        out += '\t';
        out += std::to_string(walk.firstRule);
    }
    if (advisor.options.showValues) {
        out += '\t';
        const auto indexed = game::IndexHand(hand);
        if (!walk.advised || !indexed || !advisor.values) {
            out += "- -";
            return;
        }
        // The walk lists clicks only, so cards already held are added in: card 1 held and a click
        // on card 3 give 00101.
        game::HoldMask advised = indexed->held;
        for (int i = 0; i < walk.count; ++i) {
            advised |= static_cast<game::HoldMask>(1u << walk.cards[i]);
        }
        const auto& values = *advisor.values;
        const game::HoldMask best = values.Best(indexed->cards, indexed->held);
        out += PerCoin(values.Value(indexed->cards, advised).PerCoin());
        out += ' ';
        out += PerCoin(values.Value(indexed->cards, best).PerCoin());
    }
}

int RunAdvisor(std::istream& in, std::ostream& out, std::ostream& err, const Advisor& advisor) {
    return EachHand(in, out, err, [&](std::string& buffer, const game::HandCards& hand) {
        AppendHand(buffer, hand);
        buffer += '\t';
        AppendAdvice(buffer, hand, advisor);
        buffer += '\n';
    });
}

int RunHoldValues(std::istream& in, std::ostream& out, std::ostream& err,
                  const game::HoldValues& values) {
    return EachHand(in, out, err, [&](std::string& buffer, const game::HandCards& hand) {
        AppendHand(buffer, hand);
        buffer += '\n';
        const auto indexed = game::IndexHand(hand);
        // A hand can parse and still not be indexed; it gets one placeholder line and leaves the
        // exit status alone.
        if (!indexed) {
            buffer += "\t-\tunreadable\n";
            return;
        }
        const auto all = values.Values(indexed->cards);
        std::array<game::HoldMask, game::kHoldCount> order{};
        for (int h = 0; h < game::kHoldCount; ++h) {
            order[h] = static_cast<game::HoldMask>(h);
        }
        // Each entry of `order` is both a hold mask and its index in `all`. Stability leaves holds
        // of equal value in ascending mask order, which keeps the listing repeatable.
        std::ranges::stable_sort(order, [&](game::HoldMask a, game::HoldMask b) {
            return game::CompareValues(all[a], all[b]) > 0;
        });
        for (const game::HoldMask hold : order) {
            buffer += '\t';
            AppendPositions(buffer, hold);
            buffer += '\t';
            buffer += PerCoin(all[hold].PerCoin());
            buffer += '\n';
        }
    });
}

std::string ReturnLine(const Advisor& advisor) {
    const auto values = advisor.values ? advisor.values
                                       : std::shared_ptr<const game::HoldValues>(
                                             game::HoldValues::Build(advisor.options.payTable));
    // The value is a fraction of the bet: 0.9876 prints as "0.9876000", a tab and "98.760 %".
    const double value = advisor.options.bestReturn
                             ? game::ReturnOfBestPlay(*values)
                             : game::ReturnOf(*values, game::FifteenRulesHold);
    char text[64];
    std::snprintf(text, sizeof text, "%.7f\t%.3f %%", value, value * 100.0);
    return text;
}

}  // namespace ventrolo::advise
