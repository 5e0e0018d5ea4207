/*
 * Each timed override wraps its call to the inner desktop in a lambda and hands it to Timed()
 * under the method's own name, then returns the result unchanged. Timed() adds the call's count
 * and duration to that name's entry in one shared map. A caller clears the map, runs the work to
 * be measured through this object, and then reads the totals before clearing again.
 */
#pragma once

// A desktop that passes every call on and keeps, per call, how often it came and how long it
// took since Clear(): where a reading's time goes between the desktop and the reader.

#include <chrono>
#include <map>
#include <string>

#include "platform/desktop.h"

namespace ventrolo::bench {

// Both start at zero because the first call under a name creates its entry and then adds to it.
// `micros` is a sum, not a mean: three calls of 40 us leave calls = 3 and micros = 120.
struct CallTally {
    int calls = 0;
    double micros = 0;
};

// The map is updated without a lock, so one object must not be used from several threads at once.
class TimedDesktop final : public platform::Desktop {
  public:
    explicit TimedDesktop(platform::Desktop& inner) : inner_(inner) {}

    // This is the live map, not a copy: later calls change it and Clear() empties it. A method not
    // called since then has no entry, rather than one of zero.
    const std::map<std::string, CallTally>& Tallies() const { return tallies_; }
    void Clear() { tallies_.clear(); }

    // Passed on untimed, so it leaves no tally.
    std::string Name() override { return inner_.Name(); }

    std::vector<platform::WindowId> TopLevelWindows() override {
        return Timed("TopLevelWindows", [&] { return inner_.TopLevelWindows(); });
    }
    platform::WindowId DesktopWindow() override {
        return Timed("DesktopWindow", [&] { return inner_.DesktopWindow(); });
    }
    bool Exists(platform::WindowId w) override {
        return Timed("Exists", [&] { return inner_.Exists(w); });
    }
    std::string ClassName(platform::WindowId w) override {
        return Timed("ClassName", [&] { return inner_.ClassName(w); });
    }
    std::string Title(platform::WindowId w) override {
        return Timed("Title", [&] { return inner_.Title(w); });
    }
    std::optional<Rect> WindowRect(platform::WindowId w) override {
        return Timed("WindowRect", [&] { return inner_.WindowRect(w); });
    }
    bool IsVisible(platform::WindowId w) override {
        return Timed("IsVisible", [&] { return inner_.IsVisible(w); });
    }
    bool IsMinimised(platform::WindowId w) override {
        return Timed("IsMinimised", [&] { return inner_.IsMinimised(w); });
    }
    bool IsMaximised(platform::WindowId w) override {
        return Timed("IsMaximised", [&] { return inner_.IsMaximised(w); });
    }
    bool IsOrdinary(platform::WindowId w) override {
        return Timed("IsOrdinary", [&] { return inner_.IsOrdinary(w); });
    }
    platform::WindowId Owner(platform::WindowId w) override {
        return Timed("Owner", [&] { return inner_.Owner(w); });
    }
    platform::WindowId ForegroundWindow() override {
        return Timed("ForegroundWindow", [&] { return inner_.ForegroundWindow(); });
    }
    bool Activate(platform::WindowId w) override {
        return Timed("Activate", [&] { return inner_.Activate(w); });
    }
    void Resize(platform::WindowId w, int32_t width, int32_t height) override {
        Timed("Resize", [&] { inner_.Resize(w, width, height); });
    }
    platform::WindowId WindowAt(Point screen) override {
        return Timed("WindowAt", [&] { return inner_.WindowAt(screen); });
    }
    std::optional<platform::PageBounds> PageArea(platform::WindowId w) override {
        return Timed("PageArea", [&] { return inner_.PageArea(w); });
    }
    std::optional<platform::PageBounds> PageAreaHolding(platform::WindowId w, Point seen) override {
        return Timed("PageAreaHolding", [&] { return inner_.PageAreaHolding(w, seen); });
    }
    std::vector<Rect> RectsAbove(platform::WindowId w) override {
        return Timed("RectsAbove", [&] { return inner_.RectsAbove(w); });
    }
    platform::BrowserFamily FamilyOf(const std::string& className) override {
        return Timed("FamilyOf", [&] { return inner_.FamilyOf(className); });
    }

    Rect ScreenRect() override {
        return Timed("ScreenRect", [&] { return inner_.ScreenRect(); });
    }
    bool GrabScreen(const Rect& inclusive, platform::Bitmap& out) override {
        return Timed("GrabScreen", [&] { return inner_.GrabScreen(inclusive, out); });
    }

    Point CursorPos() override {
        return Timed("CursorPos", [&] { return inner_.CursorPos(); });
    }
    void MoveCursor(Point screen) override {
        Timed("MoveCursor", [&] { inner_.MoveCursor(screen); });
    }
    void SendButton(platform::MouseButton button, bool down) override {
        Timed("SendButton", [&] { inner_.SendButton(button, down); });
    }
    void SendKey(platform::Key key, bool down) override {
        Timed("SendKey", [&] { inner_.SendKey(key, down); });
    }
    // One call in the tally, however many strokes the span holds.
    void SendKeys(std::span<const platform::KeyStroke> strokes) override {
        Timed("SendKeys", [&] { inner_.SendKeys(strokes); });
    }
    bool SeesPointer() override {
        return Timed("SeesPointer", [&] { return inner_.SeesPointer(); });
    }
    std::optional<platform::UserInput> LastUserInput() override {
        return Timed("LastUserInput", [&] { return inner_.LastUserInput(); });
    }
    bool ButtonsSwapped() override {
        return Timed("ButtonsSwapped", [&] { return inner_.ButtonsSwapped(); });
    }
    bool IsButtonDown(platform::MouseButton button) override {
        return Timed("IsButtonDown", [&] { return inner_.IsButtonDown(button); });
    }

    uint32_t TickCount() override {
        return Timed("TickCount", [&] { return inner_.TickCount(); });
    }
    // The time slept counts as well, so a sum over the tallies includes deliberate waits.
    void Sleep(uint32_t ms) override {
        Timed("Sleep", [&] { inner_.Sleep(ms); });
    }

  private:
    // The deduced return type lets one template serve calls with a result and void ones such as
    // Resize.
    template <typename Call>
    auto Timed(const char* name, Call call) -> decltype(call()) {
        // The destructor does the booking, so it runs after `return call()` has produced its
        // result, and also when the call throws.
        struct Stopwatch {
            // Bound before `start` is read, so the map lookup is not timed. Map entries stay in
            // place when others are added, but Clear() during a call would leave this dangling.
            CallTally& tally;
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
            ~Stopwatch() {
                ++tally.calls;
                // Fractions are kept: 1,500 ns adds 1.5.
                tally.micros += std::chrono::duration<double, std::micro>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
            }
        } stopwatch{tallies_[name]};
        return call();
    }

    // Not owned, so it must outlive this object. Calls it makes on itself bypass the tallies, and
    // their time counts only under the outer call.
    platform::Desktop& inner_;
    // Keyed by method name, so a walk over it goes in name order, not call order.
    std::map<std::string, CallTally> tallies_;
};

}  // namespace ventrolo::bench
