#pragma once

// A desktop held in memory, for tests: windows with pixels, a screen composed from them,
// a mouse and keyboard that log what they are sent, and a clock that only moves when the
// test (or a Sleep) moves it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace ventrolo::platform::sim {

struct SimWindow {
    std::string className;
    std::string title;
    Rect rect;  // on the screen; right and bottom exclusive
    bool visible = true;
    bool minimised = false;
    bool maximised = false;
    bool ordinary = true;
    WindowId owner = kNoWindow;
    std::optional<PageBounds> pageArea;
    // Under a window manager that keeps its size, whatever is asked.
    bool keepsSize = false;
    // Drawn at the window's top-left corner; the rest of the window shows `fill`.
    Bitmap content;
    Pixel fill = MakePixel(128, 128, 128);
};

enum class InputKind { Move, ButtonDown, ButtonUp, KeyDown, KeyUp };

struct InputEvent {
    InputKind kind;
    Point cursor;  // where the cursor was (for a move: where it went)
    MouseButton button = MouseButton::Left;
    Key key = Key::Control;
    uint32_t tick = 0;
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class SimDesktop : public Desktop {
  public:
    explicit SimDesktop(int32_t screenWidth = 1920, int32_t screenHeight = 1080);

    // Adds the window on top of all others.
    WindowId AddWindow(SimWindow window);
    SimWindow& Window(WindowId w) { return windows_.at(w); }
    void RemoveWindow(WindowId w);
    void RaiseToTop(WindowId w);
    void SetForeground(WindowId w) { foreground_ = w; }

    std::string Name() override { return "simulated"; }

    void AdvanceClock(uint32_t ms) { tick_ += ms; }
    void SetTick(uint32_t tick) { tick_ = tick; }
    void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
    // The user presses or releases a physical button.
    void HoldButton(MouseButton button, bool down) { held_[static_cast<int>(button)] = down; }
    void PlaceCursor(Point p) { cursor_ = p; }
    // The user presses a key (a button or the wheel when not `key`), as the desktop tells it.
    void UserPresses(bool key) { userInput_ = UserInput{tick_, key}; }
    // As on Wayland: CursorPos is only where we put the pointer.
    void HidePointer() { seesPointer_ = false; }
    // The pointer shows a sent release `ms` later, as under a window manager that holds it
    // while it takes a click to give the focus.
    void DelayReleases(uint32_t ms) { releaseDelay_ = ms; }
    Bitmap& ScreenBackground() { return background_; }

    const std::vector<InputEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Called after every input event is logged, e.g. to let a window react to a click.
    std::function<void(const InputEvent&)> onInput;

    struct ResizeRequest {
        WindowId window;
        int32_t width;
        int32_t height;
    };
    const std::vector<ResizeRequest>& Resizes() const { return resizes_; }

    // Desktop
    std::vector<WindowId> TopLevelWindows() override;
    WindowId DesktopWindow() override { return kDesktop; }
    bool Exists(WindowId w) override;
    std::string ClassName(WindowId w) override;
    std::string Title(WindowId w) override;
    std::optional<Rect> WindowRect(WindowId w) override;
    bool IsVisible(WindowId w) override;
    bool IsMinimised(WindowId w) override;
    bool IsMaximised(WindowId w) override;
    bool IsOrdinary(WindowId w) override;
    WindowId Owner(WindowId w) override;
    WindowId ForegroundWindow() override { return foreground_; }
    bool Activate(WindowId w) override;
    void Resize(WindowId w, int32_t width, int32_t height) override;
    WindowId WindowAt(Point screen) override;
    std::optional<PageBounds> PageArea(WindowId w) override;
    std::vector<Rect> RectsAbove(WindowId w) override;
    BrowserFamily FamilyOf(const std::string& className) override;
    Rect ScreenRect() override;
    bool GrabScreen(const Rect& inclusive, Bitmap& out) override;
    Point CursorPos() override { return seesPointer_ ? cursor_ : placed_.value_or(Point{}); }
    void MoveCursor(Point screen) override;
    void SendButton(MouseButton button, bool down) override;
    void SendKey(Key key, bool down) override;
    bool SeesPointer() override { return seesPointer_; }
    std::optional<UserInput> LastUserInput() override { return userInput_; }
    bool ButtonsSwapped() override { return swapped_; }
    bool IsButtonDown(MouseButton button) override;
    uint32_t TickCount() override { return tick_; }
    void Sleep(uint32_t ms) override { tick_ += ms; }

  private:
    static constexpr WindowId kDesktop = 1;

    const SimWindow* Find(WindowId w) const;
    void Log(InputEvent e);

    Bitmap background_;
    std::map<WindowId, SimWindow> windows_;
    std::vector<WindowId> stacking_;  // topmost first
    WindowId nextId_ = 0x100;
    WindowId foreground_ = kNoWindow;
    Point cursor_;
    // Where our own last move put the pointer, if we moved it.
    std::optional<Point> placed_;
    bool seesPointer_ = true;
    std::optional<UserInput> userInput_;
    bool swapped_ = false;
    bool held_[3] = {};
    bool sent_[3] = {};
    uint32_t releaseDelay_ = 0;
    uint32_t releasedAt_[3] = {};
    uint32_t tick_ = 1000;
    std::vector<InputEvent> events_;
    std::vector<ResizeRequest> resizes_;
};

}  // namespace ventrolo::platform::sim
