#pragma once

// The stand-in's pictures: the practice table's frames shot by
// tests/fixtures/standin/scenes.js, and the page each moment of its game shows.

#include <array>
#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "standin/standin_game.h"

namespace ventrolo::standin {

struct Frames {
    platform::Bitmap betting;
    platform::Bitmap dealt;
    platform::Bitmap all_held;
    platform::Bitmap result;
    platform::Bitmap overlay;
    Truths truths;
};

// Reads `<name>.png` and the truth in `<name>.json` of each frame in `folder`. False, with
// `error` naming the file, when one is missing, unreadable or not 848 x 600.
bool LoadFrames(const std::filesystem::path& folder, Frames& frames, std::string& error);

// The columns a held card changes: the card dropped 11 pixels with its shadow, and its HELD
// tab. Neighbouring columns leave a gap of unchanged pixels between them.
PageRect HeldColumn(int k);

// The dealt frame with each held card's column taken from the all-held frame.
platform::Bitmap ComposeHeld(const Frames& frames, const std::array<bool, 5>& held);

// The 848 x 600 page the game shows now.
platform::Bitmap PagePicture(const StandinGame& game, const Frames& frames);

}  // namespace ventrolo::standin
