/*
 * Paints the hint display's model onto a 211 x 177 canvas and reads single pixels to see what was
 * drawn. A test sets the reading with SetText and the advised target with SetMarkers, then calls
 * Paint. Painting also moves the marker's blink on, so the number and order of paints matter. Each
 * kind of picture has a flat colour of its own, so one pixel tells which was drawn.
 */
#include "ui/display_model.h"

#include <gtest/gtest.h>

#include "pictures.h"

#include "snapshot/reading.h"

namespace ventrolo::ui {
namespace {

using platform::Bitmap;
using platform::MakePixel;

const platform::Pixel kSkin = MakePixel(20, 90, 40);
const platform::Pixel kRed = MakePixel(220, 0, 0);
const platform::Pixel kWhite = MakePixel(255, 255, 255);

// A 23 x 23 marker: white all round, one red pixel at its centre.
Bitmap Marker() {
    // The display puts the marker's (12, 12) on the advised point, so the red pixel lands exactly
    // there and MarkerShown needs to test one pixel.
    Bitmap m = Filled(23, 23, kWhite);
    m.Set(12, 12, kRed);
    return m;
}

// Starts with every slot not seen and marks the listed ones as seen.
snapshot::StateString State(std::initializer_list<int> seen) {
    snapshot::StateString s(snapshot::kSlotCount, snapshot::kNotSeen);
    for (int slot : seen) {
        s[slot] = snapshot::kSeen;
    }
    return s;
}

class DisplayModelTest : public testing::Test {
  protected:
    DisplayModelTest() {
        // The edges are inclusive: 624 - 100 + 1 = 525 and 507 - 200 + 1 = 308.
        pictures.CardAreaRect = {100, 200, 624, 507};  // 525 x 308
        pictures.CardAreaPicture = std::make_shared<Bitmap>(Filled(525, 308, MakePixel(0, 0, 150)));
        pictures.ElementPicture[16] = std::make_shared<Bitmap>(Filled(5, 5, MakePixel(0, 160, 0)));
    }

    // A reading that saw the slots of `state`, with the pictures of this test.
    snapshot::Reading Read(const snapshot::StateString& state) const {
        // The pictures are taken over at the time of the call, so a test that adds one must do so
        // before Read.
        snapshot::Reading reading;
        reading.state = state;
        reading.pictures = pictures;
        return reading;
    }
    void Mark(const snapshot::ClickList& list, Point clickPoint = snapshot::kNoClickPoint) {
        model.SetMarkers(list, clickPoint);
    }
    Bitmap Paint() { return model.Paint(211, 177, alwaysHint); }

    bool MarkerShown(const Bitmap& canvas, Point at) { return canvas.At(at.x, at.y) == kRed; }

    snapshot::ScreenPictures pictures;
    bool alwaysHint = true;
    HintDisplayModel model{Filled(227, 328, kSkin), Marker()};
};

TEST_F(DisplayModelTest, SlotPointsOfTheTable) {
    EXPECT_EQ(SlotPoint(0), (Point{16, 8}));
    EXPECT_EQ(SlotPoint(11), (Point{64, 40}));
    EXPECT_EQ(SlotPoint(12), (Point{60, 60}));
    EXPECT_EQ(SlotPoint(13), (Point{60, 80}));
    EXPECT_EQ(SlotPoint(16), (Point{61, 60}));
    EXPECT_EQ(SlotPoint(19), (Point{64, 60}));
    EXPECT_EQ(SlotPoint(21), (Point{60, 80}));
}

TEST_F(DisplayModelTest, EmptyTextPaintsOnlyTheSkinAndKeepsTheMarkerPending) {
    // No reading has been set, so nothing covers the skin, but the target is already resolved to
    // slot 16's point.
    Mark({16});
    const Bitmap canvas = Paint();
    EXPECT_EQ(canvas, Filled(211, 177, kSkin));
    EXPECT_EQ(model.Markers()[0], (Point{61, 60}));
}

TEST_F(DisplayModelTest, ElementUnderTheMarkerOrTheShrunkenCardArea) {
    model.SetText(Read(State({snapshot::kSlotDeal, snapshot::kSlotBetMax})));
    Mark({16});
    Bitmap canvas = Paint();
    // The 5 x 5 picture covers (61, 60) to (65, 64); this pixel is inside it and beside the
    // marker's red one.
    EXPECT_EQ(canvas.At(62, 61), MakePixel(0, 160, 0));  // slot 16's picture at (61, 60)
    EXPECT_EQ(canvas.At(5, 5), kSkin);                   // no card area under it
    EXPECT_TRUE(MarkerShown(canvas, {61, 60}));          // chevron drawn from (49, 48)

    model.SetText(Read(State({snapshot::kSlotBetMax})));  // slot 16 not seen: the card area instead
    canvas = Paint();
    EXPECT_EQ(canvas.At(5, 5), MakePixel(0, 0, 150));
    // The last pixel of the shrunken area, which spans 1 to 210 across and 1 to 160 down.
    EXPECT_EQ(canvas.At(210, 160), MakePixel(0, 0, 150));
    EXPECT_EQ(canvas.At(210, 162), kSkin);  // shrunk to 210 x 160 from (1, 1)
}

TEST_F(DisplayModelTest, OverlayButtonComesFirst) {
    // Drawn at slot 13's point (60, 80), so (61, 81) falls inside. The card area stays away
    // although slot 16 is not seen.
    pictures.ElementPicture[13] = std::make_shared<Bitmap>(Filled(4, 4, MakePixel(0, 0, 250)));
    model.SetText(Read(State({snapshot::kSlotContinue, snapshot::kSlotBetMax})));
    const Bitmap canvas = Paint();
    EXPECT_EQ(canvas.At(61, 81), MakePixel(0, 0, 250));
    EXPECT_EQ(canvas.At(5, 5), kSkin);
}

TEST_F(DisplayModelTest, ClickPointIsMappedOntoTheShrunkenPicture) {
    model.SetText(Read(State({snapshot::kSlotDraw})));
    Mark({snapshot::ClickPointSlot}, {200, 250});  // 100 right, 50 below its corner
    // 100 * 210 / 525 = 40 and 50 * 160 / 308 = 25 after truncation; the picture's offset of 1
    // gives (41, 26).
    EXPECT_EQ(model.Markers()[0], (Point{41, 26}));

    Mark({snapshot::ClickPointSlot}, {90, 250});  // left of the area
    EXPECT_LT(model.Markers()[0].x, 0);
    model.SetText(Read(State({snapshot::kSlotDraw})));
    const Bitmap canvas = Paint();
    for (int32_t y = 0; y < 177; ++y) {
        for (int32_t x = 0; x < 211; ++x) {
            // An assertion, so a marker on the canvas stops the test at its first pixel.
            ASSERT_NE(canvas.At(x, y), kRed);
        }
    }
}

TEST_F(DisplayModelTest, MarkerBlinksAndGoesAfterSixPaints) {
    model.SetText(Read(State({snapshot::kSlotDraw})));
    Mark({16});
    std::string shown;
    // The marker shows on paints 1, 3, 5 and 7. The ninth would be the next showing; its absence
    // proves that the marker has gone and is not just in a hidden phase.
    for (int paint = 0; paint < 9; ++paint) {
        shown += MarkerShown(Paint(), {61, 60}) ? 'x' : '.';
    }
    EXPECT_EQ(shown, "x.x.x.x..");
    EXPECT_EQ(model.Markers()[0], kNoMarker);
}

TEST_F(DisplayModelTest, SameTargetKeepsTheBlinkANewOneRestartsIt) {
    model.SetText(Read(State({snapshot::kSlotDraw})));
    Mark({16});
    Paint();  // shown; next paint hides
    Mark({16});
    EXPECT_FALSE(MarkerShown(Paint(), {61, 60}));
    // Another slot is a new target, so the blink starts again with a visible paint.
    Mark({17});
    EXPECT_TRUE(MarkerShown(Paint(), {62, 60}));
    Mark({});
    EXPECT_EQ(model.Markers()[0], kNoMarker);
}

TEST_F(DisplayModelTest, WithoutAlwaysHintTheMarkerShowsForOnePaint) {
    alwaysHint = false;
    model.SetText(Read(State({snapshot::kSlotDraw})));
    Mark({16});
    Paint();  // the blink phase is now 1, yet it is drawn regardless
    Mark({16});
    // With the blink in force this second paint would be hidden, as in the test above. Marking
    // again buys one more paint, and the next one shows nothing.
    EXPECT_TRUE(MarkerShown(Paint(), {61, 60}));
    EXPECT_FALSE(MarkerShown(Paint(), {61, 60}));
}

}  // namespace
}  // namespace ventrolo::ui
