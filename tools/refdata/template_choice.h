#pragma once

// Picks the templates of each label from the glyphs cut out of the table's renderings.

#include <map>
#include <vector>

#include "reader/glyph_templates.h"

namespace ventrolo::refdata {

// Every rendering of each label, as cut from the screenshots.
using Samples = std::map<char, std::vector<reader::InkMask>>;

// `count` templates for one label: the most typical rendering first, then each time the
// rendering least like those already chosen; when the distinct renderings run out, the
// chosen ones repeat in order.
std::vector<reader::InkMask> ChooseTemplates(const std::vector<reader::InkMask>& renderings,
                                             int count);

// A glyph set in the given label order, its templates chosen from `samples`.
reader::GlyphSet BuildGlyphSet(int32_t number, std::string_view labels, const Samples& samples);

// Samples of the set's labels that it does not read as their own, as "label: read as x".
std::vector<std::string> Misreadings(const reader::GlyphSet& set, const Samples& samples);

}  // namespace ventrolo::refdata
