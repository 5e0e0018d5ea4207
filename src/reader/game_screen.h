#pragma once

// Finds the game inside its window, says which screen elements are visible, reads the
// cards and numbers, and presses elements for the play controller.

#include <array>
#include <cstdint>
#include <optional>

#include "game/snapshot.h"
#include "platform/bitmap.h"
#include "reader/game_reader.h"
#include "reader/game_window.h"
#include "reader/layout.h"
#include "reader/text_recog.h"

namespace ventrolo::reader {

// What the last successful look found: 0 never located, 2 the card area, 6 a prepared
// browser showing the home icon but no card area, 7 a prepared browser showing neither.
enum ScreenPhaseValue : int32_t { kPhaseNone = 0, kPhaseCards = 2, kPhaseHome = 6, kPhaseOverlay = 7 };

struct ScreenValues {
    bool located = false;
    Rect previousWindowRect;
    int32_t regionCounter = 0;
    Point anchorPoint;
    Point homePoint;
    int32_t ScreenPhase = kPhaseNone;
    std::array<platform::Bitmap, kElementCount> ElementPicture;
    platform::Bitmap CardAreaPicture;
    Rect CardAreaRect;
    snapshot::StateString lastState;
};

ScreenValues& Screen();
void ResetScreen();

class GameScreen : public GameReader {
public:
    GameScreen();
    ~GameScreen() override;

    bool Locate() override;
    snapshot::StateString GetState() override;
    bool IsLocated() override;
    bool IsLocatedAndForeground() override;
    bool ShowsGameButtons() override;
    bool IsCovered() override;
    bool ClickElements(const snapshot::ClickList& list) override;
    bool HasWindow() override { return window_.HasWindow(); }
    void BringToFront() override { window_.BringToFront(); }
    int32_t ReadTokenCounter() override;

    int32_t ReadBetDisplay();
    // A screen that only looks: no zoom key, no resize.
    void AllowWindowChanges(bool allow) { window_.AllowWindowChanges(allow); }
    Point GetOrigin() const { return origin_; }
    platform::WindowId Window() const { return window_.Handle(); }

    // The part of the window the next unlocated search covers, for a window of `size`.
    static Rect SearchRegion(int32_t counter, int32_t width, int32_t height);

private:
    bool FindAnchor(const Rect& region, Point& found);
    // Whether and where the portal's home icon shows, beside a game-sized page at the
    // window's right edge or anywhere across a wider page.
    void LookForHomeIcon(int32_t width);
    bool TestElement(int slot);
    void TestOverlayContinue(snapshot::StateString& state);
    void TestOverlayReturnToGame(snapshot::StateString& state);

    GameWindow window_;
    TextRecog recog_;
    Point origin_;
};

}  // namespace ventrolo::reader
