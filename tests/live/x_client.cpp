/*
 * Puts test windows with a known pixel pattern on an X display and acts on them as a user and a
 * window manager's pager would. One connection object owns the display and a colour palette, and
 * the windows borrow both, so it has to outlive them. Windows are painted from the palette through
 * a server-side pixmap, and the same palette predicts the pixels a screen grab should return.
 * Input goes through the XTest extension, so clients receive it as if from real devices. X answers
 * asynchronously, so callers poll with a timeout for what a request brings about.
 */
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <thread>

namespace ventrolo::live {

namespace {

constexpr int kPaletteSize = 61;  // prime, so the pattern never repeats along a short line

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a timeout of 0, and
// once more after the last sleep. A slow condition can overrun the deadline, as it is not
// interrupted.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// On failure XOpenDisplay gives null and the palette stays empty; the other methods need an open
// display.
XClient::XClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (display_) {
        AllocatePalette();
    }
}

XClient::~XClient() {
    if (display_) {
        XCloseDisplay(display_);
    }
}

void XClient::AllocatePalette() {
    const Colormap colormap = DefaultColormap(display_, DefaultScreen(display_));
    for (int i = 0; i < kPaletteSize; ++i) {
        XColor c{};
        // Multiplying by 257 spreads 8 bits over X's 16-bit channel: 11 becomes 0x0B0B and 255
        // becomes 0xFFFF. The factors 37, 91 and 53 are odd, so within each channel all 61 values
        // differ before the server rounds them.
        c.red = static_cast<unsigned short>(((i * 37 + 11) % 256) * 257);
        c.green = static_cast<unsigned short>(((i * 91 + 13) % 256) * 257);
        c.blue = static_cast<unsigned short>(((i * 53 + 101) % 256) * 257);
        XAllocColor(display_, colormap, &c);
        // The server answers with the colour the pixel really has on this screen.
        palette_.push_back({c.pixel, platform::MakePixel(static_cast<uint8_t>(c.red >> 8),
                                                         static_cast<uint8_t>(c.green >> 8),
                                                         static_cast<uint8_t>(c.blue >> 8))});
    }
}

// One row down moves 7 entries on: (3, 2) takes entry 17 and (3, 3) entry 24. A shift of one row
// therefore looks the same as a shift of seven columns. The sum x + 7 * y must not be negative, or
// the index leaves the palette.
const XClient::Colour& XClient::PatternColour(int x, int y) const {
    return palette_[static_cast<size_t>((x + 7 * y) % kPaletteSize)];
}

// The request goes to the root window with the substructure masks, which is how a window manager
// receives it. Nothing waits for the move, so the caller has to watch for the new position.
void XClient::MoveWindow(Window window, int x, int y) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // Static gravity (10): the client area goes there; x and y given (bits 8, 9); from a
    // pager (source 2), which managers obey.
    event.xclient.data.l[0] = 10 | (1L << 8) | (1L << 9) | (2L << 12);
    // The width and height bits (10 and 11) are not set, so the window keeps its size.
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    XSendEvent(display_, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

// Draws the pattern in client memory and uploads it in one request. The caller owns the returned
// pixmap and must free it; both dimensions must be above zero.
Pixmap XClient::PatternPixmap(int width, int height) {
    const int screen = DefaultScreen(display_);
    const int depth = DefaultDepth(display_, screen);
    XImage* image = XCreateImage(
        display_, DefaultVisual(display_, screen), static_cast<unsigned>(depth), ZPixmap, 0,
        nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    // XDestroyImage below frees this buffer together with the image, so it has to come from
    // malloc. The row length is the one XCreateImage worked out, padding included.
    image->data = static_cast<char*>(malloc(static_cast<size_t>(image->bytes_per_line) * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            XPutPixel(image, x, y, PatternColour(x, y).pixel);
        }
    }
    const Pixmap pixmap =
        XCreatePixmap(display_, Root(), static_cast<unsigned>(width), static_cast<unsigned>(height),
                      static_cast<unsigned>(depth));
    GC gc = XCreateGC(display_, pixmap, 0, nullptr);
    XPutImage(display_, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XFreeGC(display_, gc);
    XDestroyImage(image);
    return pixmap;
}

// The offsets select a part of a larger pattern: with offsets 10 and 5 the first pixel is entry 10
// + 35 = 45. The colours are those the server reported at allocation, not the ones asked for.
Bitmap XClient::ExpectedPattern(int width, int height, int offsetX, int offsetY) const {
    Bitmap expected(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            expected.Set(x, y, PatternColour(x + offsetX, y + offsetY).expected);
        }
    }
    return expected;
}

// A missing property, or one of another type, yields no items and so counts as no manager.
bool XClient::HasWindowManager() {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, Root(), XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data);
    if (data) {
        XFree(data);
    }
    return items == 1;
}

// The order is the manager's stacking order, bottom window first. Without the property the list is
// empty, and at most 4096 windows are read.
std::vector<Window> XClient::ManagedWindows() {
    const Atom list = XInternAtom(display_, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display_, Root(), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
        // Xlib hands out 32-bit property items as longs, which take 8 bytes each on 64-bit Linux,
        // so reading them as 32-bit integers would split them.
        const auto* w = reinterpret_cast<const unsigned long*>(data);
        windows.assign(w, w + items);
    }
    if (data) {
        XFree(data);
    }
    return windows;
}

// Takes the first matching event off the queue and leaves the others there for later calls. Empty
// when the timeout runs out.
std::optional<XEvent> XClient::NextEvent(Window window, int type, int timeoutMs) {
    std::optional<XEvent> found;
    WaitUntil(
        [&] {
            XEvent event;
            if (XCheckTypedWindowEvent(display_, window, type, &event)) {
                found = event;
            }
            return found.has_value();
        },
        timeoutMs);
    return found;
}

// The sync first brings in events that earlier requests caused, which would otherwise turn up
// after the queue was emptied. Client messages have no mask bit and stay queued.
void XClient::DropEvents(Window window) {
    XSync(display_, False);
    XEvent event;
    while (XCheckWindowEvent(display_, window, ~0L, &event)) {
    }
}

// A fake button event lands wherever the pointer is, so the motion has to come first. On return
// the server has handled the click, but the window's client may not have.
void XClient::ClickAt(Point screen) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), screen.x, screen.y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XClient::MovePointer(Point screen) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), screen.x, screen.y, CurrentTime);
    XSync(display_, False);
}

// Only the key is pressed, without modifiers: XK_A and XK_a share a key, so both type a lowercase
// letter.
void XClient::PressKey(KeySym key) {
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XClient::PressButton(unsigned button) {
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

// Control goes down before the key and up after it, so both key events carry the modifier.
void XClient::PressWithControl(KeySym key) {
    const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, control, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XTestFakeKeyEvent(display_, control, False, CurrentTime);
    XSync(display_, False);
}

// Right and bottom are exclusive: a rect from 100, 50 to 300, 200 makes a window of 200 by 150.
// The window stays unmapped until Show, so its hints and properties are in place when a manager
// first looks at it.
TestWindow::TestWindow(XClient& client, const WindowDescription& wanted)
    : client_(client), wanted_(wanted), window_(None), pattern_(None) {
    Display* d = client.display();
    const int width = wanted.rect.right - wanted.rect.left;
    const int height = wanted.rect.bottom - wanted.rect.top;
    pattern_ = client.PatternPixmap(width, height);
    XSetWindowAttributes attributes{};
    // The server paints the pattern itself whenever the window shows.
    attributes.background_pixmap = pattern_;
    attributes.override_redirect = wanted.overrideRedirect ? True : False;
    attributes.event_mask = wanted.events;
    window_ = XCreateWindow(d, client.Root(), wanted.rect.left, wanted.rect.top,
                            static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixmap | CWOverrideRedirect | CWEventMask, &attributes);
    XSizeHints hints{};
    // Marks position and size as the user's choice, which managers tend to respect over their own
    // placement.
    hints.flags = USPosition | USSize;
    hints.x = wanted.rect.left;
    hints.y = wanted.rect.top;
    hints.width = width;
    hints.height = height;
    XSetWMNormalHints(d, window_, &hints);
    XClassHint classHint{const_cast<char*>(wanted.instance.c_str()),
                         const_cast<char*>(wanted.className.c_str())};
    XSetClassHint(d, window_, &classHint);
    // The title goes into just one of the two properties, so a reader has to look at the right one
    // to find it.
    if (wanted.utf8Title) {
        XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_NAME", False),
                        XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(wanted.title.data()),
                        static_cast<int>(wanted.title.size()));
    } else {
        XChangeProperty(d, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(wanted.title.data()),
                        static_cast<int>(wanted.title.size()));
    }
    if (!wanted.types.empty()) {
        // Format 32 data is passed to Xlib as longs, which is what Atom is, so the vector can be
        // handed over directly.
        std::vector<Atom> types;
        for (const auto& name : wanted.types) {
            types.push_back(XInternAtom(d, name.c_str(), False));
        }
        XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(types.data()),
                        static_cast<int>(types.size()));
    }
    if (wanted.transientFor != None) {
        XSetTransientForHint(d, window_, wanted.transientFor);
    }
    XSync(d, False);
}

TestWindow::~TestWindow() {
    Destroy();
    XFreePixmap(client_.display(), pattern_);
    XSync(client_.display(), False);
}

// Without a manager, or for an override-redirect window, being viewable is enough. Otherwise the
// window must also be in the manager's list, which can happen later than the mapping. False means
// the wait timed out.
bool TestWindow::Show() {
    Display* d = client_.display();
    const bool waitForManager = client_.HasWindowManager();
    XMapRaised(d, window_);
    XSync(d, False);
    return WaitUntil([&] {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, window_, &a) || a.map_state != IsViewable) {
            return false;
        }
        if (wanted_.overrideRedirect || !waitForManager) {
            return true;
        }
        const auto managed = client_.ManagedWindows();
        return std::find(managed.begin(), managed.end(), window_) != managed.end();
    });
}

// Clearing the id makes a second call harmless, so a test may destroy the window early and the
// destructor still runs.
void TestWindow::Destroy() {
    if (window_ != None) {
        XDestroyWindow(client_.display(), window_);
        XSync(client_.display(), False);
        window_ = None;
    }
}

}  // namespace ventrolo::live
