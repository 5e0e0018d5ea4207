#pragma once

// Finds the game inside its window, says which screen elements are visible, reads the
// cards and numbers, and clicks where the logic asks.

#include <array>
#include <cstdint>
#include <optional>

#include "capture/page_scale.h"
#include "capture/scale_one_copy.h"
#include "capture/search_memo.h"
#include "platform/bitmap.h"
#include "reader/game_reader.h"
#include "reader/game_window.h"
#include "reader/layout.h"
#include "reader/pay_table_reading.h"
#include "reader/scale_finder.h"
#include "reader/shown_pay_table.h"
#include "reader/text_recog.h"
#include "reader/zoom_watch.h"
#include "snapshot/reading.h"

namespace ventrolo::reader {

// What the last successful look found: 0 never located, 2 the card area, 6 a prepared
// browser showing the home icon but no card area, 7 a prepared browser showing neither.
enum ScreenPhaseValue : int32_t {
    kPhaseNone = 0,
    kPhaseCards = 2,
    kPhaseHome = 6,
    kPhaseOverlay = 7
};

class GameScreen : public GameReader {
  public:
    explicit GameScreen(platform::Desktop& desktop);
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    bool Locate() override;
    snapshot::Reading GetState() override;
    bool IsLocated() override;
    bool IsLocatedAndForeground() override;
    bool ShowsGameButtons() override;
    bool IsCovered() override;
    bool HasWindow() override { return window_.HasWindow(); }
    bool BringToFront() override { return window_.BringToFront(); }
    bool ZoomResetPending() override { return window_.ZoomResetPending(); }
    bool WindowJustChanged() override { return window_.JustChanged(); }
    bool PreparingWindow() override { return window_.ZoomResetPending() || window_.JustChanged(); }
    bool ZoomAdvised() override { return zoomWatch_.Advised(); }
    std::optional<int32_t> UnreadableScalePercent() override { return unreadablePercent_; }
    // A screen that only looks, or one under the player's hands: no zoom key, no resize.
    void AllowWindowChanges(bool allow) { window_.AllowWindowChanges(allow); }
    bool ClickInWindow(const Rect& target, capture::UserActivity& user) override;

    int32_t ReadBetDisplay();
    int32_t ReadTokenCounter();
    // The device scale the game window's page is drawn at, once the game was seen in it.
    std::optional<capture::PageScale> Scale() const { return window_.Scale(); }
    // Our own main window is never taken for the game.
    void SetOwnMainWindow(platform::WindowId w) { window_.SetOwnMainWindow(w); }
    // Window coordinates here are those of the window at scale 1, as the page lays itself
    // out; the window copy and clicks are in screen pixels.
    Point GetOrigin() const { return origin_; }
    int32_t ScreenPhase() const { return ScreenPhase_; }
    // Which part of the window the next unlocated search covers (1 to 6; 7 following).
    int32_t RegionCounter() const { return regionCounter_; }
    platform::WindowId Window() const { return window_.Handle(); }
    const GameWindow& Discovery() const { return window_; }
    // Where the last look placed every element (a reading also narrows the overlays').
    const snapshot::ElementPlaces& Places() const { return places_; }
    // The last full reading, and the copy of the game window it was taken from, as the
    // screen shows it.
    const snapshot::Reading& LastReading() const { return lastReading_; }
    const platform::Bitmap& WindowSnapshot() const { return snapshot_; }

    // The part of the window the next unlocated search covers, for a window of `size`.
    static Rect SearchRegion(int32_t counter, int32_t width, int32_t height);

  private:
    bool PrimaryButtonHeld();
    // The digits in `box` (edges inclusive) as a number, in `ink` on any other colour.
    int32_t ReadNumber(const Rect& box, int32_t glyphSet, platform::Pixel ink);

    // One look at the window copy as a page of `scale`: the home icon, and the card-area
    // marker in the search region or the follow box.
    PageSighting LookAt(const capture::PageScale& scale, bool follow);
    // A look across the whole page for a scale too large to read: the home icon, and only
    // where it shows the card-area marker.
    PageSighting LookAcrossPage(const capture::PageScale& scale);
    // Whether the window shows the game's card area at a scale too large to read; the look
    // goes on at the `kept` scale as it saw it.
    std::optional<int32_t> FindUnreadableScale(const std::optional<capture::PageScale>& kept);
    // The home icon as the last look saw it, when it did.
    std::optional<SeenNeedle> HomeIconSeenAt() const;
    // A reference picture in `area` of the page at scale 1, given the scale's slack.
    bool Find(int32_t bitmap, const Rect& area, int32_t tolerance, int32_t percent, Point& found);
    // Settle, recalled while the pixels around `found` stay the same.
    Point Settled(int32_t bitmap, Point found);
    // The card-area marker in `region`, centred where it fits closest.
    std::optional<SeenNeedle> FindAnchor(const Rect& region);
    // Whether and where the portal's home icon shows, beside a game-sized page at the
    // window's right edge or anywhere across a wider page.
    void LookForHomeIcon(int32_t width);
    Point ScreenOrigin() const;
    bool TestElement(int slot);
    void TestOverlayContinue(snapshot::StateString& state);
    void TestOverlayReturnToGame(snapshot::StateString& state);
    // What a reading tells the zoom watch, and the reset it may owe.
    void WatchZoom(const snapshot::Reading& reading);
    // Cuts `r` of the window snapshot as a picture the display may keep.
    std::shared_ptr<const platform::Bitmap> Cut(const Rect& r);

    platform::Desktop& desktop_;
    GameWindow window_;
    TextRecog recog_;
    Point origin_;
    bool located_ = false;
    int32_t regionCounter_ = 0;
    Point anchorPoint_;
    Point homePoint_;
    int32_t ScreenPhase_ = kPhaseNone;
    // Looks in a row that saw neither the game nor the home icon at the window's scale;
    // after a sweep of them, or a change of size, the scale is sought again.
    int32_t blindLooks_ = 0;
    bool phaseByAnchor_ = false;
    std::optional<int32_t> unreadablePercent_;
    ZoomWatch zoomWatch_;
    // The copy of the game window every test of one look reads, and that copy at scale 1.
    platform::Bitmap snapshot_;
    capture::ScaleOneCopy page_;
    ScaleFinder scales_{page_};
    // What the searches of earlier looks found, for the parts of the page that stayed.
    capture::SearchMemo searches_;
    snapshot::ElementPlaces places_;
    snapshot::ScreenPictures pictures_;
    snapshot::Reading lastReading_;
    // The game's pay table, forgotten with its window.
    ShownPayTable shownPays_;
};

}  // namespace ventrolo::reader
