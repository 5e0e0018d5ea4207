#pragma once

#include <string>
#include <vector>

#include "reader/glyph_templates.h"

namespace ventrolo::refdata {

// The C++ source of the built-in glyph table holding `sets` in order.
std::string GlyphTableSource(const std::vector<reader::GlyphSet>& sets,
                             const std::string& regenerateCommand);

}  // namespace ventrolo::refdata
