// The glyph table, as the table generator writes it. Until the templates are cut from the
// practice table it holds the four section headers only, so every glyph reads as ".".
#include "reader/glyph_table.h"

#include <array>

namespace ventrolo::reader {

namespace {

constexpr std::array<int32_t, 16> kTable = {
    2010, 65, 0, 2000,  //
    2002, 65, 0, 2000,  //
    2003, 65, 0, 2000,  //
    2004, 65, 0, 2000,
};

}  // namespace

std::span<const int32_t> GlyphTable() { return kTable; }

}  // namespace ventrolo::reader
