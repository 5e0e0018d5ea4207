// Screen copies of the X11 desktop against windows with known pixels, on 24- and 16-bit
// screens, by shared memory and by plain XGetImage.

#include "live_desktop_fixture.h"

namespace ventrolo::live {
namespace {

using platform::MakePixel;

// Turns a rectangle whose right and bottom lie just outside it into the form GrabScreen takes,
// where they are the last column and row: {0, 0, 1280, 1024} becomes {0, 0, 1279, 1023}.
Rect Inclusive(const Rect& r) {
    return {r.left, r.top, r.right - 1, r.bottom - 1};
}

class CaptureLive : public LiveDesktopTest, public testing::WithParamInterface<int> {
  protected:
    ScreenOptions Screen() const override {
        ScreenOptions options;
        options.depth = GetParam();
        return options;
    }

    void SetUp() override {
        LiveDesktopTest::SetUp();
        // A skip or fatal failure in the base only returns from its own SetUp, so it is asked for
        // here before `desktop` and `screen` are used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Were shared memory not in use here, both desktops would copy the same way and comparing
        // them would prove nothing.
        ASSERT_EQ(desktop->CaptureInUse(), CaptureMethod::SharedMemory);
        plain = OpenDesktop(screen->Name(), CaptureMethod::GetImage);
        ASSERT_TRUE(plain);
        ASSERT_EQ(plain->CaptureInUse(), CaptureMethod::GetImage);
    }

    // Both ways of copying the screen give `expected` for `inclusive`.
    void ExpectGrab(const Rect& inclusive, const Bitmap& expected) {
        for (X11Desktop* d : {desktop.get(), plain.get()}) {
            Bitmap got;
            EXPECT_TRUE(d->GrabScreen(inclusive, got));
            EXPECT_TRUE(got == expected) << (d == plain.get() ? "XGetImage" : "shared memory")
                                         << " copy of " << testing::PrintToString(inclusive)
                                         << " differs, first at " << FirstDifference(got, expected);
        }
    }

    // Sizes are compared first, as the loops read `b` within the bounds of `a`. The size reported
    // is that of `a`, the copy; pixels are scanned row by row from the top.
    static std::string FirstDifference(const Bitmap& a, const Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) {
            return "size " + std::to_string(a.Width()) + "x" + std::to_string(a.Height());
        }
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (a.At(x, y) != b.At(x, y)) {
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        return "nowhere";
    }

    std::unique_ptr<X11Desktop> plain;
};

TEST_P(CaptureLive, AWindowsRectangleHoldsItsPixelsExactly) {
    WindowDescription wanted;
    wanted.rect = {200, 150, 200 + 301, 150 + 207};
    TestWindow w(*client, wanted);
    ASSERT_TRUE(w.Show());
    // The window's place is read back rather than taken from `wanted`. Pattern coordinates count
    // from the window's corner, so screen columns left + 10 to left + 19 are pattern columns 10 to
    // 19.
    const auto rect = desktop->WindowRect(w.Id());
    ASSERT_TRUE(rect);
    const Bitmap pattern = client->ExpectedPattern(301, 207);

    // Small, whole screen, then the window again: the shared segment grows and is reused.
    ExpectGrab({rect->left + 10, rect->top + 20, rect->left + 19, rect->top + 29},
               pattern.Crop({10, 20, 19, 29}));
    // Equal corners still mean one pixel, since both ends are included.
    ExpectGrab({rect->left, rect->top, rect->left, rect->top}, pattern.Crop({0, 0, 0, 0}));
    Bitmap screenShm;
    Bitmap screenPlain;
    ASSERT_TRUE(desktop->GrabScreen(Inclusive(desktop->ScreenRect()), screenShm));
    ASSERT_TRUE(plain->GrabScreen(Inclusive(desktop->ScreenRect()), screenPlain));
    EXPECT_EQ(screenShm.Width(), 1280);
    EXPECT_EQ(screenShm.Height(), 1024);
    // The screen around the window has no known pattern, so the two copies are held against each
    // other.
    EXPECT_TRUE(screenShm == screenPlain);
    ExpectGrab(Inclusive(*rect), pattern);
}

TEST_P(CaptureLive, WhatLiesOffTheScreenIsBlack) {
    // Windows over two corners of the screen, partly off it.
    WindowDescription topLeft;
    topLeft.rect = {-10, -6, 40, 34};
    // Override-redirect keeps a window manager from moving the window back onto the screen.
    topLeft.overrideRedirect = true;
    WindowDescription bottomRight;
    bottomRight.rect = {1280 - 30, 1024 - 20, 1280 + 20, 1024 + 20};
    bottomRight.overrideRedirect = true;
    TestWindow a(*client, topLeft);
    TestWindow b(*client, bottomRight);
    ASSERT_TRUE(a.Show());
    ASSERT_TRUE(b.Show());

    // (-20, -20) .. (29, 19): the window's pixel (10, 6) lands on the screen's (0, 0).
    Bitmap expectedA(50, 40);
    const Bitmap patternA = client->ExpectedPattern(50, 40);
    // Pixel (20, 20) of the copy is the screen's (0, 0); rows and columns before it stay as the
    // new bitmap has them. The last one, (49, 39), takes pattern pixel (39, 25).
    for (int y = 20; y < 40; ++y) {
        for (int x = 20; x < 50; ++x) {
            expectedA.Set(x, y, patternA.At(x - 20 + 10, y - 20 + 6));
        }
    }
    ExpectGrab({-20, -20, 29, 19}, expectedA);

    Bitmap expectedB(40, 30);
    const Bitmap patternB = client->ExpectedPattern(50, 40);
    // The window begins at (1250, 1004), as the copy does, so the pattern needs no offset. The
    // screen ends at (1279, 1023), which leaves 30 columns and 20 rows of it visible.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            expectedB.Set(x, y, patternB.At(x, y));
        }
    }
    ExpectGrab({1250, 1004, 1289, 1033}, expectedB);

    // A copy wholly off the screen still succeeds at its full size: 2000 to 2009 by 2000 to 2004
    // is 10 by 5.
    ExpectGrab({2000, 2000, 2009, 2004}, Bitmap(10, 5));
    ExpectGrab({-50, 100, -41, 109}, Bitmap(10, 10));
}

TEST_P(CaptureLive, ScreenColoursAreTheOnesTheServerReports) {
    // Full, empty and middle channel values, on the root window's own background.
    const Colormap colormap = DefaultColormap(client->display(), DefaultScreen(client->display()));
    for (const auto& [r, g, b] : {std::tuple{0xFF, 0xFF, 0xFF},
                                  {0, 0, 0},
                                  {0xFF, 0, 0},
                                  {0, 0xFF, 0},
                                  {0, 0, 0xFF},
                                  {0x80, 0x40, 0x20}}) {
        XColor c{};
        // Multiplying by 257 spreads 8 bits over X's 16: 0xFF becomes 0xFFFF and 0x80 becomes
        // 0x8080.
        c.red = static_cast<unsigned short>(r * 257);
        c.green = static_cast<unsigned short>(g * 257);
        c.blue = static_cast<unsigned short>(b * 257);
        // XAllocColor writes the colour really allocated back into `c`, so the expected pixel
        // below follows the screen's own rounding.
        ASSERT_TRUE(XAllocColor(client->display(), colormap, &c));
        XSetWindowBackground(client->display(), client->Root(), c.pixel);
        XClearWindow(client->display(), client->Root());
        // Xlib queues requests; this waits until the server has handled the clear, so the copies
        // cannot come before it.
        XSync(client->display(), False);
        Bitmap expected(4, 4);
        const platform::Pixel p =
            MakePixel(static_cast<uint8_t>(c.red >> 8), static_cast<uint8_t>(c.green >> 8),
                      static_cast<uint8_t>(c.blue >> 8));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                expected.Set(x, y, p);
            }
        }
        ExpectGrab({900, 900, 903, 903}, expected);
        // Only 24 bits hold each 8-bit channel exactly; at 16 the colour may come back rounded.
        if (GetParam() == 24) {
            EXPECT_EQ(p, MakePixel(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                   static_cast<uint8_t>(b)));
        }
    }
}

// Names each run by its depth, as in Depth16; googletest allows only letters, digits and
// underscores here.
std::string DepthName(const testing::TestParamInfo<int>& depth) {
    return "Depth" + std::to_string(depth.param);
}

INSTANTIATE_TEST_SUITE_P(Depths, CaptureLive, testing::Values(24, 16), DepthName);

}  // namespace
}  // namespace ventrolo::live
