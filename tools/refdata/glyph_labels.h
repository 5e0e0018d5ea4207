#pragma once

// The order of the templates in each glyph set, by label, and the sets' common threshold.

#include <cstdint>
#include <string_view>

namespace ventrolo::refdata {

inline constexpr int32_t kThresholdPercent = 65;

struct GlyphSetLayout {
    int32_t number;
    std::string_view labels;  // one character per template, in table order
};

inline constexpr GlyphSetLayout kGlyphSetLayouts[] = {
    {2010, "20233109814765"},                                    // token counter
    {2002, "A26Q115679K5Q11743113J2858J74Q11A2J74KJ991JQ93A6"},  // card ranks
    {2003, "2345150"},                                           // bet display
    {2004, "DHDDSCHCSCCSSCCSSSHCCDCHCCCCCCSSSC"},                // suit pips
    {2005, "0123456789"},                                        // pay-table numbers
};

}  // namespace ventrolo::refdata
