#pragma once

// The five cards on the table as one reading gives them.

#include <cstdint>
#include <vector>

namespace ventrolo::snapshot {

inline constexpr int32_t SuitClubs = 1;
inline constexpr int32_t SuitSpades = 2;
inline constexpr int32_t SuitHearts = 3;
inline constexpr int32_t SuitDiamonds = 4;

// One card on the table. Rank 2..14 (10 for the ten, 14 for the ace), 0 when the glyph
// was not recognised; suit 1..4 as above, 0 when not recognised.
class card {
  public:
    virtual ~card() = default;
    int32_t x = -1;
    int32_t y = -1;
    bool held = false;
    int32_t suit = 0;
    int32_t rank = 0;
};

using CardList = std::vector<card>;

}  // namespace ventrolo::snapshot
