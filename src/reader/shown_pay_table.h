#pragma once

// The pay table the game shows, as the reader takes it: read every so many card-phase
// readings, since another game may come up in the same window, and a table read
// differently taken only once the next reading reads it alike, since one misread row would
// change the play.

#include <cstdint>
#include <optional>

#include "snapshot/reading.h"

namespace ventrolo::reader {

class ShownPayTable {
  public:
    // Card-phase readings between two looks at the table: a table read once costs the
    // readings between next to nothing.
    static constexpr int32_t kLookInterval = 20;

    // Whether this card-phase reading reads the table; asked once a reading.
    bool ReadingDue();
    // What the reading read, none when a row was not read: that keeps the table before.
    void Read(const std::optional<snapshot::PayRows>& pays);
    const std::optional<snapshot::PayRows>& Rows() const { return shown_; }
    // The game's window was lost: whatever comes up next has its table read afresh.
    void Forget() { *this = ShownPayTable{}; }

  private:
    std::optional<snapshot::PayRows> shown_;
    std::optional<snapshot::PayRows> candidate_;
    int32_t readingsUntilDue_ = 0;
};

}  // namespace ventrolo::reader
