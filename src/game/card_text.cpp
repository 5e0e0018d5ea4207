/*
 * Turns typed cards such as "10h*" into rank, suit and held flag, and turns cards back into text.
 * ParseHand splits a line at blanks, has ParseCard write each token into the caller's hand, then
 * looks for duplicates. Two letter tables, indexed by code, serve both directions. Error messages
 * pass the user's text through QuotedInput, which escapes control bytes and limits the length.
 */
#include "game/card_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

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
    // The position found is the code itself: 'k' is raised to 'K' and found at 13. The search
    // starts at 2 to skip the two placeholders.
    const size_t at = kRankLetters.find(c, 2);
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

int32_t ParseSuit(char letter) {
    // '?' sits at index 0, so an unknown suit is accepted as code 0, while 'h' gives 3.
    const size_t at = kSuitLetters.find(Upper(letter));
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// Bytes in the printable UTF-8 character at text[at], 0 when there is none there: a stray
// or cut byte, or a C1 control (U+0080 to U+009F).
size_t PrintableUtf8(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Leads below 0xc2 are ASCII, continuation bytes or overlong forms; from 0xf5 on they would
    // pass U+10FFFF. ASCII thus gives 0 too, and the caller handles it as a single byte.
    const size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
    if (length == 0 || text.size() - at < length) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return lead == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0 ? 0 : length;
}

bool ParseCard(std::string_view token, snapshot::card& c, std::string& error) {
    // The star goes first, so that the last character left is the suit: "10H*" becomes "10H", then
    // rank "10" and suit 'H'.
    c.held = !token.empty() && token.back() == '*';
    if (c.held) {
        token.remove_suffix(1);
    }
    if (token.size() < 2) {
        error = QuotedInput(token) + " is not a card";
        return false;
    }
    const int32_t rank = ParseRank(token.substr(0, token.size() - 1));
    const int32_t suit = ParseSuit(token.back());
    if (rank < 0) {
        error = "unknown rank in " + QuotedInput(token);
        return false;
    }
    if (suit < 0) {
        error = "unknown suit in " + QuotedInput(token);
        return false;
    }
    // Rank and suit are stored only once both are known; after an error the card keeps its old
    // ones, though `held` has already changed.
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
        // Tokens past the last place are counted but not parsed, so six cards give "found 6". A
        // bad card among the first five is reported before a wrong count.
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
    // The range check keeps the index inside the table. Ten is written as 'T', so "10H" comes back
    // as "TH".
    out += c.rank >= 2 && c.rank <= 14 ? kRankLetters[c.rank] : '?';
    out += c.suit >= 1 && c.suit <= 4 ? kSuitLetters[c.suit] : '?';
    if (c.held) {
        out += '*';
    }
}

std::string QuotedInput(std::string_view text) {
    std::string quoted = "'";
    size_t at = 0;
    while (at < text.size()) {
        const size_t length = std::max<size_t>(PrintableUtf8(text, at), 1);
        // The limit counts input bytes, not the longer escaped output, and stops before a
        // character that would cross it, so none is cut in half.
        if (at + length > kQuotedBytes) {
            break;
        }
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\\' || c == '\'') {
            quoted += '\\';
            quoted += text[at];
        } else if (length > 1 || (c >= 0x20 && c < 0x7f)) {
            quoted.append(text, at, length);
        } else if (c == '\t' || c == '\n' || c == '\r') {
            quoted += c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        }
        at += length;
    }
    quoted += '\'';
    // Dots after the closing quote mark text that was cut; dots inside belong to the input.
    if (at < text.size()) {
        quoted += "...";
    }
    return quoted;
}

std::string HoldText(const DealtHand& hand, HoldMask hold) {
    std::string text;
    for (size_t k = 0; k < hand.size(); ++k) {
        // Bit k of the mask stands for position k: 0b00101 names the first and third card.
        if ((hold >> k & 1u) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        snapshot::card c;
        c.rank = RankOf(hand[k]);
        c.suit = SuitOf(hand[k]);
        AppendCard(text, c);
    }
    return text.empty() ? "nothing" : text;
}

std::string CardsText(const DealtHand& hand) {
    return HoldText(hand, 0b11111);
}

}  // namespace ventrolo::game
