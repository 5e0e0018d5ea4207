/*
 * Scripts what the game logic sees and keeps what it does in public members: a test sets the
 * reader's fields, drives the logic, then looks at the clicks, pane texts, markers, hand records
 * and armed timers. Only ScriptedReader reacts to the logic, since a click can change the cards or
 * the bet that its next reading reports. Cards and layout share one fixed origin, so a click aimed
 * through the reported places can be matched to a card by its point.
 */
#pragma once

// Stand-ins for the game reader and the main window, recording what the logic asks of
// them, so the timer cases run without a screen or an event loop.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/card_text.h"
#include "game/engine.h"
#include "game/play_controller.h"
#include "game/statistics.h"
#include "game/ui_ports.h"
#include "reader/game_reader.h"
#include "reader/layout.h"
#include "settings/settings.h"

namespace ventrolo::game {

// The string has one entry per slot, so each number in `seen` must be below kSlotCount. An empty
// list gives a screen on which nothing was recognised.
inline snapshot::StateString StateWith(std::initializer_list<int> seen) {
    snapshot::StateString s(snapshot::kSlotCount, snapshot::kNotSeen);
    for (int slot : seen) {
        s[slot] = snapshot::kSeen;
    }
    return s;
}

// The cards of `hand` as the reader leaves them, clickable where the game at origin
// (270, 515) shows them.
inline snapshot::CardList ReadCardsOf(const std::string& hand) {
    HandCards cards;
    std::string error;
    EXPECT_TRUE(ParseHand(hand, cards, error)) << error;
    snapshot::CardList list(cards.begin(), cards.end());
    for (int k = 0; k < 5; ++k) {
        const Rect box = reader::RankGlyphBox({270, 515}, k);
        // The point lies a little inside the box, not on its corner, so a target around the glyph
        // contains it when ScriptedReader looks for the card hit.
        list[k].x = box.left + 5;
        list[k].y = box.top + 5;
    }
    return list;
}

// The game at origin (270, 515) as a reader would report it, scripted by the test.
class ScriptedReader : public reader::GameReader {
  public:
    // A failed attempt is counted too, and it clears `located`, which turns off the foreground,
    // button and covered answers as well.
    bool Locate() override {
        ++locates;
        located = locateSucceeds;
        return located;
    }
    // Each reading is put together afresh from the fields, so a change made by a click or by the
    // test shows up only in the next one. It does not depend on `located`.
    snapshot::Reading GetState() override {
        ++reads;
        snapshot::Reading reading;
        reading.state = state;
        reading.cards = cards;
        reading.tokens = tokens;
        reading.BetDisplayValue = bet;
        reading.places = reader::LayoutFor({270, 515});
        return reading;
    }
    bool IsLocated() override { return located; }
    bool IsLocatedAndForeground() override { return located && inFront; }
    bool ShowsGameButtons() override { return located && gameButtonsShown; }
    bool IsCovered() override { return located && covered; }
    bool HasWindow() override { return hasWindow; }
    // A refusal leaves `inFront` as it was: a window already in front stays there even though the
    // call returns false.
    bool BringToFront() override {
        ++broughtToFront;
        inFront = inFront || !frontRefused;
        return !frontRefused;
    }
    bool ZoomResetPending() override { return zoomResetPending; }
    bool WindowJustChanged() override { return windowJustChanged; }
    // Derived from the two flags, so a test cannot script an answer that contradicts them.
    bool PreparingWindow() override { return zoomResetPending || windowJustChanged; }
    bool ZoomAdvised() override { return zoomAdvised; }
    std::optional<int32_t> UnreadableScalePercent() override { return unreadablePercent; }
    // A page that answers toggles the hold of a card clicked, and shows any other click
    // as a change of the bet.
    bool ClickInWindow(const Rect& target, capture::UserActivity&) override {
        // Recorded before the page reacts, so a click that gets no answer still counts as made and
        // still returns true.
        clicked.push_back(target);
        if (!answers) {
            return true;
        }
        for (snapshot::card& c : cards) {
            // Right and bottom edges are outside the target: one from 100 to 200 takes x from 100
            // to 199. The first card hit ends the search, so a click toggles at most one hold.
            if (c.x >= target.left && c.x < target.right && c.y >= target.top &&
                c.y < target.bottom) {
                c.held = !c.held;
                return true;
            }
        }
        // The bet runs from 1 to 5 and wraps: 4 becomes 5, and 5 becomes 1.
        bet = bet % 5 + 1;
        return true;
    }

    // The defaults describe a game that is found, in front and uncovered, but with no slot seen
    // and no cards, so a test has to fill in a hand before it indexes `cards`.
    snapshot::StateString state = StateWith({});
    snapshot::CardList cards;
    bool located = true;
    bool locateSucceeds = true;
    bool hasWindow = true;
    bool inFront = true;
    bool gameButtonsShown = true;
    bool covered = false;
    bool zoomResetPending = false;
    bool windowJustChanged = false;
    bool zoomAdvised = false;
    std::optional<int32_t> unreadablePercent;
    int32_t tokens = 1000;
    int32_t bet = 1;
    // When false, clicks are recorded but change neither cards nor bet, like a page that ignores
    // them.
    bool answers = true;
    int locates = 0;
    int reads = 0;
    int broughtToFront = 0;
    bool frontRefused = false;
    std::vector<Rect> clicked;
};

class RecordingWindow : public MainWindowPort {
  public:
    // Keeps only the latest text of each pane. A pane outside 0 to 4 is refused with false and
    // nothing is stored.
    bool SetStatusText(int pane, const std::string& text, bool) override {
        if (pane < 0 || pane > 4) {
            return false;
        }
        panes[pane] = text;
        return true;
    }
    void SetAutoPlayState(bool on) override { autoPlayStates.push_back(on); }
    bool IsPointerOnAutoPlayButton() override { return pointerOnAutoPlay; }
    bool IsBugReportOpen() override { return bugReportOpen; }

    std::string panes[5];
    // One entry per call, repeats included, so a test can check how often the state was announced
    // as well as its last value.
    std::vector<bool> autoPlayStates;
    bool pointerOnAutoPlay = false;
    bool bugReportOpen = false;
};

class RecordingDisplay : public HintDisplayPort {
  public:
    void SetText(const snapshot::Reading& reading) override { texts.push_back(reading.state); }
    // Both lists grow together: entry i of `markers` and entry i of `markerPoints` come from the
    // same call.
    void SetMarkers(const snapshot::ClickList& list, Point clickPoint) override {
        markers.push_back(list);
        markerPoints.push_back(clickPoint);
    }

    std::vector<snapshot::StateString> texts;
    std::vector<snapshot::ClickList> markers;
    std::vector<Point> markerPoints;
};

class RecordingHands : public HandRecordPort {
  public:
    void HandPlayed(const HandRecord& record) override { records.push_back(record); }

    std::vector<HandRecord> records;
};

// Time never passes here and nothing fires by itself; a test has to call the timer handler. Arming
// an id again replaces its period, and killing one that is not armed does nothing.
class FakeTimers : public TimerHost {
  public:
    void ArmTimer(int id, uint32_t ms) override { armed[id] = ms; }
    void KillTimer(int id) override { armed.erase(id); }
    bool IsArmed(int id) const { return armed.count(id) != 0; }
    // Throws std::out_of_range if the timer is not armed, so check IsArmed first.
    uint32_t Period(int id) const { return armed.at(id); }

    std::map<int, uint32_t> armed;
};

}  // namespace ventrolo::game
