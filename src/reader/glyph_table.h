#pragma once

#include <cstdint>
#include <span>

namespace ventrolo::reader {

// The built-in glyph table: sets 2010 (token counter), 2002 (card ranks), 2003 (bet
// display), 2004 (suit pips) and 2005 (pay-table numbers), each its number, threshold, 0,
// templates and 2000.
// Compiled from resources/glyphs/glyph_table.txt, which tools/refdata/regenerate cuts.
std::span<const int32_t> GlyphTable();

}  // namespace ventrolo::reader
