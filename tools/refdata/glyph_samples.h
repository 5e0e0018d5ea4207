#pragma once

// Glyph renderings cut from the table's screenshots, with the labels the table says they show.

#include <filesystem>
#include <string>
#include <vector>

#include "refdata/template_choice.h"

namespace ventrolo::refdata {

struct SampleSets {
    Samples tokens;  // 2010
    Samples ranks;   // 2002
    Samples bet;     // 2003
    Samples suits;   // 2004
    Samples pays;    // 2005
};

// Adds the glyphs of one shot (`<name>.png` with its `<name>.json`). False, with `error`
// set, when the shot cannot be read or cuts into a different number of glyphs than it shows.
bool AddShotSamples(const std::filesystem::path& json, SampleSets& sets, std::string& error);

}  // namespace ventrolo::refdata
