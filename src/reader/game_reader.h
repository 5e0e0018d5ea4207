#pragma once

// What the game logic asks of the game reader. The reader implements it; the logic's
// tests put a scripted reader in its place.

#include <cstdint>

#include "game/snapshot.h"

namespace ventrolo::reader {

class GameReader {
public:
    virtual ~GameReader() = default;

    // Finds the game area; true when located.
    virtual bool Locate() = 0;
    // One reading of the screen (locates first).
    virtual snapshot::StateString GetState() = 0;
    virtual bool IsLocated() = 0;
    virtual bool IsLocatedAndForeground() = 0;
    // The last reading saw the game's own buttons (not a splash or a portal overlay).
    virtual bool ShowsGameButtons() = 0;
    // A window stacked above the game's window, ours included, hides part of the game's
    // page: what the screen shows there is not the game.
    virtual bool IsCovered() = 0;
    // Clicks the entries under the play policy; always true.
    virtual bool ClickElements(const snapshot::ClickList& list) = 0;
    virtual bool HasWindow() = 0;
    virtual void BringToFront() = 0;
    virtual int32_t ReadTokenCounter() = 0;
};

}  // namespace ventrolo::reader
