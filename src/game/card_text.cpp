#include "game/card_text.h"

#include <cctype>

namespace ventrolo::game {

namespace {

constexpr std::string_view kRankLetters = "??23456789TJQKA";  // index = rank code
constexpr std::string_view kSuitLetters = "?CSHD";            // index = suit code

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Rank code for the text before the suit letter, -1 when it is no rank.
int32_t ParseRank(std::string_view text) {
    if (text == "10") {
        return 10;
    }
    if (text.size() != 1) {
        return -1;
    }
    const char c = Upper(text[0]);
    if (c == '?') {
        return 0;
    }
    const size_t at = kRankLetters.find(c, 2);
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t ParseSuit(char letter) {
    const size_t at = kSuitLetters.find(Upper(letter));
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

bool ParseCard(std::string_view token, snapshot::card& c, std::string& error) {
    c.held = !token.empty() && token.back() == '*';
    if (c.held) {
        token.remove_suffix(1);
    }
    if (token.size() < 2) {
        error = "'" + std::string(token) + "' is not a card";
        return false;
    }
    const int32_t rank = ParseRank(token.substr(0, token.size() - 1));
    const int32_t suit = ParseSuit(token.back());
    if (rank < 0) {
        error = "unknown rank in '" + std::string(token) + "'";
        return false;
    }
    if (suit < 0) {
        error = "unknown suit in '" + std::string(token) + "'";
        return false;
    }
    c.rank = rank;
    c.suit = suit;
    return true;
}

}  // namespace

bool ParseHand(std::string_view line, HandCards& hand, std::string& error) {
    size_t count = 0;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos])) {
            ++pos;
        }
        if (pos == line.size()) {
            break;
        }
        size_t end = pos;
        while (end < line.size() && !IsBlank(line[end])) {
            ++end;
        }
        if (count < hand.size() && !ParseCard(line.substr(pos, end - pos), hand[count], error)) {
            return false;
        }
        ++count;
        pos = end;
    }
    if (count != hand.size()) {
        error = "expected 5 cards, found " + std::to_string(count);
        return false;
    }
    for (size_t i = 0; i < hand.size(); ++i) {
        for (size_t j = i + 1; j < hand.size(); ++j) {
            const auto& a = hand[i];
            const auto& b = hand[j];
            if (a.rank != 0 && a.suit != 0 && a.rank == b.rank && a.suit == b.suit) {
                snapshot::card plain = a;
                plain.held = false;
                error.clear();
                AppendCard(error, plain);
                error += " appears twice";
                return false;
            }
        }
    }
    return true;
}

void AppendCard(std::string& out, const snapshot::card& c) {
    out += c.rank >= 2 && c.rank <= 14 ? kRankLetters[c.rank] : '?';
    out += c.suit >= 1 && c.suit <= 4 ? kSuitLetters[c.suit] : '?';
    if (c.held) {
        out += '*';
    }
}

}  // namespace ventrolo::game
