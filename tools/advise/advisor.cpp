#include "advise/advisor.h"

#include <istream>
#include <ostream>

#include "game/hold_strategy.h"
#include "reader/layout.h"

namespace ventrolo::advise {

namespace {

// Any origin gives distinct points; this one is where the practice table puts its game.
constexpr Point kOrigin{270, 515};

bool IsSkipped(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

constexpr size_t kFlushAt = 1 << 16;

}  // namespace

void AppendAdvice(std::string& out, const game::HandCards& hand, AdvisorOptions options) {
    game::HandCards placed = hand;
    for (int k = 0; k < 5; ++k) {
        const Rect box = reader::RankGlyphBox(kOrigin, k);
        placed[k].x = box.left + 5;
        placed[k].y = box.top + 5;
    }
    const game::ClickWalk walk = game::WalkHold(placed, reader::LayoutFor(kOrigin).ClickPointRight);
    for (int i = 0; i < walk.count; ++i) {
        out += static_cast<char>('1' + walk.cards[i]);
        out += ' ';
    }
    out += 'D';
    if (options.showRule) {
        out += '\t';
        out += std::to_string(walk.firstRule);
    }
}

int RunAdvisor(std::istream& in, std::ostream& out, std::ostream& err, AdvisorOptions options) {
    int status = 0;
    std::string line;
    std::string error;
    std::string buffer;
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
        for (size_t k = 0; k < hand.size(); ++k) {
            if (k > 0) {
                buffer += ' ';
            }
            game::AppendCard(buffer, hand[k]);
        }
        buffer += '\t';
        AppendAdvice(buffer, hand, options);
        buffer += '\n';
        if (buffer.size() >= kFlushAt) {
            out << buffer;
            buffer.clear();
        }
    }
    out << buffer << std::flush;
    return status;
}

}  // namespace ventrolo::advise
