#include "capture/cx_image.h"

#include <gtest/gtest.h>

#include "capture/dib_layout.h"
#include "pictures.h"

namespace ventrolo::capture {
namespace {

using platform::MakePixel;

uint32_t HeaderField(const CxImage& image, size_t at) {
    return dib::ReadLe32(image.PackedDib().data() + at);
}

TEST(CxImage, DepthIsNormalisedAndRowsArePaddedToFourBytes) {
    struct Case {
        int32_t width, requestedDepth, depth, stride, colours;
    };
    const Case cases[] = {
        {1, 32, 24, 4, 0},  {5, 24, 24, 16, 0}, {2, 16, 24, 8, 0},  {3, 9, 24, 12, 0},
        {5, 8, 8, 8, 256},  {4, 5, 8, 4, 256},  {9, 4, 4, 8, 16},   {1, 2, 4, 4, 16},
        {33, 1, 1, 8, 2},   {32, 0, 1, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide at " << c.requestedDepth << " bits");
        CxImage image;
        ASSERT_TRUE(image.Create(c.width, 3, c.requestedDepth));
        EXPECT_EQ(image.BitsPerPixel(), c.depth);
        EXPECT_EQ(image.Stride(), c.stride);
        EXPECT_EQ(image.ColoursUsed(), c.colours);
        EXPECT_EQ(image.HasPalette(), c.colours != 0);
        EXPECT_EQ(image.PackedDib().size(), 40u + 4u * c.colours + 3u * c.stride);

        const uint8_t* h = image.PackedDib().data();
        EXPECT_EQ(HeaderField(image, dib::kHeaderSizeAt), 40u);
        EXPECT_EQ(HeaderField(image, dib::kWidthAt), static_cast<uint32_t>(c.width));
        EXPECT_EQ(HeaderField(image, dib::kHeightAt), 3u);
        EXPECT_EQ(dib::ReadLe16(h + dib::kPlanesAt), 1);
        EXPECT_EQ(dib::ReadLe16(h + dib::kBitsPerPixelAt), c.depth);
        EXPECT_EQ(HeaderField(image, dib::kCompressionAt), 0u);
        EXPECT_EQ(HeaderField(image, dib::kImageSizeAt), 3u * c.stride);
        EXPECT_EQ(HeaderField(image, dib::kXResolutionAt), 3780u);
        EXPECT_EQ(HeaderField(image, dib::kYResolutionAt), 3780u);
        EXPECT_EQ(HeaderField(image, dib::kColoursUsedAt), static_cast<uint32_t>(c.colours));
        EXPECT_EQ(HeaderField(image, dib::kColoursImportantAt), 0u);
    }
}

TEST(CxImage, OurBitmapsLoadBottomUpAsTwentyFourBit) {
    const platform::Bitmap picture = Patterned(5, 3);
    CxImage image;
    ASSERT_TRUE(image.LoadFromBitmap(picture));
    EXPECT_EQ(image.BitsPerPixel(), 24);
    EXPECT_EQ(image.Stride(), 16);
    EXPECT_FALSE(image.HasPalette());

    // Memory row 0 is the bottom line of the picture, blue first.
    const uint8_t* bottom = image.RowPointer(0);
    const platform::Pixel p = picture.At(4, 2);
    EXPECT_EQ(bottom[12], platform::BlueOf(p));
    EXPECT_EQ(bottom[13], platform::GreenOf(p));
    EXPECT_EQ(bottom[14], platform::RedOf(p));
    EXPECT_EQ(image.RowPointer(1), bottom + 16);
    const ColourQuad q = image.PixelAt(1, 2);
    EXPECT_EQ(MakePixel(q.red, q.green, q.blue), picture.At(1, 0));
    EXPECT_EQ(image.ToBitmap(), picture);

    CxImage single;
    ASSERT_TRUE(single.LoadFromBitmap(Filled(1, 1, MakePixel(1, 2, 3))));
    EXPECT_EQ(single.BitsPerPixel(), 24);
    EXPECT_EQ(single.Stride(), 4);
}

TEST(CxImage, FailedLoadsAndCreationsLeaveAnEmptyImage) {
    CxImage image;
    ASSERT_TRUE(image.LoadFromBitmap(Patterned(4, 4)));
    EXPECT_FALSE(image.LoadFromBitmap(platform::Bitmap{}));
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.RowPointer(0), nullptr);
    EXPECT_TRUE(image.ToBitmap().Empty());
    EXPECT_EQ(image.PixelAt(0, 0).red, 0);

    EXPECT_FALSE(image.Create(0, 5, 24));
    EXPECT_EQ(image.LastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_FALSE(image.Create(5, -1, 8));
    EXPECT_EQ(image.LastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_FALSE(image.Create(100000, 100000, 24));
    EXPECT_EQ(image.LastError(), "CxImage::Create can't allocate memory");
    EXPECT_TRUE(image.Empty());
}

TEST(CxImage, OutsideTheImagePixelAtReadsTheOriginAndSetPixelDoesNothing) {
    const platform::Bitmap picture = Patterned(3, 2);
    CxImage image;
    ASSERT_TRUE(image.LoadFromBitmap(picture));
    const ColourQuad origin = image.PixelAt(0, 0);
    for (const Point p : {Point{-1, 0}, Point{3, 0}, Point{0, 2}, Point{1, -7}}) {
        const ColourQuad q = image.PixelAt(p.x, p.y);
        EXPECT_EQ(MakePixel(q.red, q.green, q.blue), MakePixel(origin.red, origin.green, origin.blue));
        image.SetPixel(p.x, p.y, Rgb(1, 2, 3));
    }
    EXPECT_EQ(image.ToBitmap(), picture);
    EXPECT_EQ(image.RowPointer(-1), nullptr);
    EXPECT_EQ(image.RowPointer(2), nullptr);
}

// An 8-bit image whose table holds black everywhere except the entries given.
CxImage PaletteImage(int32_t width, std::initializer_list<std::pair<int32_t, ColourQuad>> entries) {
    CxImage image;
    image.Create(width, 1, 8);
    for (const auto& [index, colour] : entries) {
        image.SetPaletteColour(index, colour);
    }
    return image;
}

TEST(CxImage, PaletteSetPixelStoresTheNearestEntry) {
    // Quads are blue, green, red.
    CxImage image = PaletteImage(6, {{1, {200, 0, 0, 0}},
                                     {2, {200, 0, 0, 0}},
                                     {4, {0, 0, 10, 0}},
                                     {5, {0, 0, 30, 0}},
                                     {7, {90, 90, 90, 0}}});
    struct Case {
        ColourRef colour;
        uint8_t index;
    };
    const Case cases[] = {
        {Rgb(0, 0, 200), 1},   // in the table twice: the first
        {Rgb(20, 0, 0), 4},    // as near to 4 as to 5: the lower
        {Rgb(28, 0, 0), 5},    // nearest
        {Rgb(0, 0, 0), 0},     // black is entry 0 and every unset entry
        {Rgb(80, 95, 100), 7}, // nearest by the sum of squares
        {Rgb(255, 255, 255), 7},
    };
    for (int32_t x = 0; x < 6; ++x) {
        image.SetPixel(x, 0, cases[x].colour);
        EXPECT_EQ(image.RowPointer(0)[x], cases[x].index) << "case " << x;
    }
    const ColourQuad q = image.PixelAt(2, 0);
    EXPECT_EQ((Rgb(q.red, q.green, q.blue)), Rgb(30, 0, 0));

    // The remembered lookup must not outlive a change of the table.
    image.SetPixel(0, 0, Rgb(90, 90, 90));
    EXPECT_EQ(image.RowPointer(0)[0], 7);
    image.SetPaletteColour(3, {90, 90, 90, 0});
    image.SetPixel(0, 0, Rgb(90, 90, 90));
    EXPECT_EQ(image.RowPointer(0)[0], 3);
}

TEST(CxImage, FourAndOneBitPixelsPackFromTheHighBits) {
    CxImage nibbles;
    ASSERT_TRUE(nibbles.Create(3, 1, 4));
    for (int32_t i = 0; i < 16; ++i) {
        nibbles.SetPaletteColour(i, {static_cast<uint8_t>(i * 16), 0, 0, 0});
    }
    nibbles.SetPixel(0, 0, Rgb(0, 0, 5 * 16));
    nibbles.SetPixel(1, 0, Rgb(0, 0, 10 * 16));
    nibbles.SetPixel(2, 0, Rgb(0, 0, 15 * 16));
    EXPECT_EQ(nibbles.RowPointer(0)[0], 0x5A);
    EXPECT_EQ(nibbles.RowPointer(0)[1], 0xF0);
    EXPECT_EQ(nibbles.PixelAt(1, 0).blue, 10 * 16);

    CxImage bits;
    ASSERT_TRUE(bits.Create(10, 1, 1));
    bits.SetPaletteColour(1, {255, 255, 255, 0});
    bits.SetPixel(0, 0, Rgb(250, 250, 250));
    bits.SetPixel(9, 0, Rgb(255, 255, 255));
    EXPECT_EQ(bits.RowPointer(0)[0], 0x80);
    EXPECT_EQ(bits.RowPointer(0)[1], 0x40);
    EXPECT_EQ(bits.PixelAt(8, 0).blue, 0);
    EXPECT_EQ(bits.PixelAt(9, 0).blue, 255);
    EXPECT_EQ(bits.ToBitmap().At(9, 0), MakePixel(255, 255, 255));
}

}  // namespace
}  // namespace ventrolo::capture
