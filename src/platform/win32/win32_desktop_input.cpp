// The mouse and keys of the Windows desktop, by SendInput: a mouse event per call, as a
// user's hand gives them; a key combination in one call, so that nothing falls between its
// keys.

#include <vector>

#include "platform/win32/win32_desktop.h"

namespace ventrolo::platform::win32 {

namespace {

// The system dates our own input as it takes it in, a moment after SendInput returns: a last
// input time this close after ours is ours.
constexpr uint32_t kOwnInputSlackMs = 50;

// Absolute mouse coordinates run 0..65535 across the virtual screen; the smallest value
// that lands in pixel x is the ceiling of x * 65536 / width.
LONG Normalised(int32_t offset, int32_t extent) {
    if (extent <= 0) {
        return 0;
    }
    const int64_t n = (int64_t{offset} * 65536 + extent - 1) / extent;
    return static_cast<LONG>(n < 0 ? 0 : n > 65535 ? 65535 : n);
}

// A mouse event at the screen point.
INPUT MouseAt(Point screen, DWORD flags) {
    const Rect area = VirtualScreen();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = Normalised(screen.x - area.left, area.right - area.left);
    input.mi.dy = Normalised(screen.y - area.top, area.bottom - area.top);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return input;
}

DWORD ButtonFlag(MouseButton button, bool down) {
    switch (button) {
        case MouseButton::Left:
            return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        case MouseButton::Right:
            return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        case MouseButton::Middle:
            return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    }
    return 0;
}

// A key event as a keyboard gives it: the virtual key, and the scan code of the key that
// makes it in `layout`, which programs that go by the physical key read.
INPUT KeyInput(const KeyStroke& stroke, HKL layout) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = stroke.key == Key::Control ? VK_CONTROL : static_cast<WORD>('0');
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyExW(input.ki.wVk, MAPVK_VK_TO_VSC, layout));
    input.ki.dwFlags = stroke.down ? 0 : KEYEVENTF_KEYUP;
    return input;
}

}  // namespace

// True when every event went into the input stream. SendInput answers less when another
// thread blocks input, and its answer need not show a refusal by UIPI (a window of a program
// running as administrator): what it does not count is known to be lost, no more.
bool Win32Desktop::Send(std::span<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    ownInputTick_ = GetTickCount();
    return sent == inputs.size();
}

std::optional<UserInput> Win32Desktop::LastUserInput() {
    LASTINPUTINFO info{sizeof(LASTINPUTINFO), 0};
    const Point pointer = CursorPos();
    if (GetLastInputInfo(&info) && info.dwTime != seenInputTick_ &&
        static_cast<int32_t>(info.dwTime - ownInputTick_) >
            static_cast<int32_t>(kOwnInputSlackMs)) {
        // The system does not say which device; a pointer that stayed put was not moved.
        userInput_ = UserInput{info.dwTime, pointer == seenPointer_};
    }
    seenInputTick_ = info.dwTime;
    seenPointer_ = pointer;
    return userInput_;
}

Point Win32Desktop::CursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void Win32Desktop::MoveCursor(Point screen) {
    INPUT move = MouseAt(screen, 0);
    moveRefused_ = !Send({&move, 1});
    movedTo_ = screen;
}

void Win32Desktop::SendButton(MouseButton button, bool down) {
    // No press after a move that went in nowhere: input is blocked, and a press let through
    // later would reach the page with no move before it. A release goes only after a press
    // of ours that went in.
    if (down ? moveRefused_ : !pressed_) {
        return;
    }
    // The button goes down and up where this program put the cursor, carried in the event
    // itself: the position the system holds may lag behind a move (Wine replays an earlier
    // pointer position for a moment after each one).
    INPUT press = MouseAt(movedTo_.value_or(CursorPos()), ButtonFlag(button, down));
    const bool sent = Send({&press, 1});
    pressed_ = down && sent;
}

void Win32Desktop::SendKey(Key key, bool down) {
    const KeyStroke stroke{key, down};
    SendKeys({&stroke, 1});
}

void Win32Desktop::SendKeys(std::span<const KeyStroke> strokes) {
    // Each thread has its keyboard layout: the keys are those of the window that gets them.
    const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    std::vector<INPUT> inputs;
    for (const KeyStroke& stroke : strokes) {
        inputs.push_back(KeyInput(stroke, layout));
    }
    Send(inputs);
}

bool Win32Desktop::ButtonsSwapped() {
    return GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

bool Win32Desktop::IsButtonDown(MouseButton button) {
    const int key = button == MouseButton::Left    ? VK_LBUTTON
                    : button == MouseButton::Right ? VK_RBUTTON
                                                   : VK_MBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

}  // namespace ventrolo::platform::win32
