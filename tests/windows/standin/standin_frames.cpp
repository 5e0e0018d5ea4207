#include "standin/standin_frames.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/files.h"
#include "pngio/png_io.h"

namespace ventrolo::standin {

namespace {

// Where the text after `"key":` starts, searching from `from`; npos when the key is missing.
size_t ValueOf(const std::string& json, const std::string& key, size_t from) {
    // The quotes are part of the search, so looking for hand does not stop at a longer key such as
    // hands.
    const size_t at = json.find('"' + key + '"', from);
    if (at == std::string::npos) {
        return at;
    }
    const size_t colon = json.find(':', at);
    // The blanks after the colon must be skipped here, since from_chars in ParseTruth accepts no
    // leading whitespace.
    return colon == std::string::npos ? colon : json.find_first_not_of(" \t\r\n", colon + 1);
}

// The shooting tool's JSON is flat enough that the truth's two fields are found by name.
std::optional<ScreenTruth> ParseTruth(const std::string& json) {
    const size_t truth = json.find("\"truth\"");
    if (truth == std::string::npos) {
        return std::nullopt;
    }
    ScreenTruth out;
    const size_t tokens = ValueOf(json, "tokens", truth);
    if (tokens == std::string::npos ||
        std::from_chars(json.data() + tokens, json.data() + json.size(), out.tokens).ec !=
            std::errc{}) {
        return std::nullopt;
    }
    // Searched from the truth key again and not from tokens, so the two fields may come in either
    // order.
    const size_t hand = ValueOf(json, "hand", truth);
    if (hand == std::string::npos || json[hand] != '"') {
        return std::nullopt;
    }
    const size_t end = json.find('"', hand + 1);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    // With the opening quote at 10 and the closing one at 25 this takes the 14 characters from 11
    // to 24, the length of "TH,JC,2D,9S,AH".
    out.hand = json.substr(hand + 1, end - hand - 1);
    return out;
}

bool LoadFrame(const std::filesystem::path& folder, const std::string& name,
               platform::Bitmap& picture, ScreenTruth* truth, std::string& error) {
    const std::filesystem::path png = folder / (name + ".png");
    if (!pngio::ReadPng(png, picture, error)) {
        return false;
    }
    // ComposeHeld indexes rows and columns without a check of its own, so a picture of another
    // size has to be refused here.
    if (picture.Width() != kPageWidth || picture.Height() != kPageHeight) {
        error = png.string() + ": not 848 x 600";
        return false;
    }
    if (truth == nullptr) {
        return true;
    }
    const std::filesystem::path json = folder / (name + ".json");
    const auto text = platform::ReadWholeFile(json);
    if (!text) {
        error = json.string() + ": cannot read the file";
        return false;
    }
    const auto parsed = ParseTruth(*text);
    if (!parsed) {
        error = json.string() + ": no truth with tokens and hand";
        return false;
    }
    *truth = *parsed;
    return true;
}

}  // namespace

bool LoadFrames(const std::filesystem::path& folder, Frames& frames, std::string& error) {
    Truths& t = frames.truths;
    // The && chain stops at the first failure, so error names that file; frames read before it
    // stay filled in.
    return LoadFrame(folder, "betting", frames.betting, &t.betting, error) &&
           LoadFrame(folder, "dealt", frames.dealt, &t.dealt, error) &&
           LoadFrame(folder, "all-held", frames.all_held, nullptr, error) &&
           LoadFrame(folder, "result", frames.result, &t.result, error) &&
           LoadFrame(folder, "overlay-continue-game", frames.overlay, &t.overlay, error);
}

// For k = 0 the card is 159..255 by 278..433, so the column is 159..257 by 278..477; the next one
// starts at 263.
PageRect HeldColumn(int k) {
    const PageRect card = CardRect(k, false);
    // The card's shadow lies 2 pixels right of it; the HELD tab's box ends at row 477.
    return {card.left, card.top, card.right + 2, 477};
}

platform::Bitmap ComposeHeld(const Frames& frames, const std::array<bool, 5>& held) {
    platform::Bitmap page = frames.dealt;
    for (int k = 0; k < 5; ++k) {
        if (!held[static_cast<size_t>(k)]) {
            continue;
        }
        const PageRect c = HeldColumn(k);
        for (int y = c.top; y <= c.bottom; ++y) {
            // PageRect is inclusive while std::copy wants an end one past the last pixel, hence
            // the + 1.
            std::copy(frames.all_held.Row(y) + c.left, frames.all_held.Row(y) + c.right + 1,
                      page.Row(y) + c.left);
        }
    }
    return page;
}

platform::Bitmap PagePicture(const StandinGame& game, const Frames& frames) {
    switch (game.Shown()) {
        case Screen::kBetting:
            return frames.betting;
        case Screen::kDealt:
            return ComposeHeld(frames, game.HeldCards());
        case Screen::kResult:
            return frames.result;
        case Screen::kOverlay:
            return frames.overlay;
    }
    return frames.betting;
}

}  // namespace ventrolo::standin
