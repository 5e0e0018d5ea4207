#pragma once

#include <string>
#include <vector>

#include "reader/glyph_templates.h"

namespace ventrolo::refdata {

// The built-in glyph table holding `sets` in order, as the text file the build embeds.
std::string GlyphTableText(const std::vector<reader::GlyphSet>& sets,
                           const std::string& regenerateCommand);

}  // namespace ventrolo::refdata
