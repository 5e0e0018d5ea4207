#include "capture/bmp_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "capture/dib_layout.h"
#include "pictures.h"

namespace ventrolo::capture {
namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(BmpFile, TwentyFourBitFileIsTheFileHeaderAndTheBlock) {
    const platform::Bitmap picture = Patterned(5, 3);
    CxImage image;
    image.LoadFromBitmap(picture);
    const std::string file = EncodeBmp(image);
    ASSERT_EQ(file.size(), 14u + 40u + 3u * 16u);
    const uint8_t* p = Bytes(file).data();
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(dib::ReadLe32(p + dib::kFileSizeAt), file.size());
    EXPECT_EQ(dib::ReadLe32(p + dib::kPixelOffsetAt), 54u);
    EXPECT_TRUE(std::equal(image.PackedDib().begin(), image.PackedDib().end(), p + 14));

    CxImage decoded;
    ASSERT_TRUE(DecodeBmp(Bytes(file), decoded));
    EXPECT_EQ(decoded.ToBitmap(), picture);
    EXPECT_TRUE(EncodeBmp(CxImage{}).empty());
}

TEST(BmpFile, PaletteFilesKeepTableAndIndices) {
    CxImage image;
    ASSERT_TRUE(image.Create(3, 2, 8));
    image.SetPaletteColour(9, {1, 2, 3, 0});
    image.SetPaletteColour(200, {7, 8, 9, 0});
    image.SetPixel(0, 0, Rgb(3, 2, 1));
    image.SetPixel(2, 1, Rgb(9, 8, 7));
    const std::string file = EncodeBmp(image);
    EXPECT_EQ(dib::ReadLe32(Bytes(file).data() + dib::kPixelOffsetAt), 14u + 40u + 1024u);

    CxImage decoded;
    ASSERT_TRUE(DecodeBmp(Bytes(file), decoded));
    EXPECT_EQ(decoded.BitsPerPixel(), 8);
    EXPECT_EQ(decoded.RowPointer(0)[0], 9);
    EXPECT_EQ(decoded.RowPointer(1)[2], 200);
    EXPECT_EQ(decoded.ToBitmap(), image.ToBitmap());
}

TEST(BmpFile, AShortColourTableLeavesTheRestBlack) {
    CxImage image;
    image.Create(2, 1, 8);
    image.SetPaletteColour(0, {10, 20, 30, 0});
    image.SetPaletteColour(1, {40, 50, 60, 0});
    std::string file = EncodeBmp(image);
    auto* p = reinterpret_cast<uint8_t*>(file.data());
    // Two table entries only, the pixels right after them: indices 1 and 255.
    dib::WriteLe32(p + 14 + dib::kColoursUsedAt, 2);
    dib::WriteLe32(p + dib::kPixelOffsetAt, 14 + 40 + 8);
    p[14 + 40 + 8] = 1;
    p[14 + 40 + 9] = 255;

    CxImage decoded;
    ASSERT_TRUE(DecodeBmp(Bytes(file), decoded));
    EXPECT_EQ(decoded.PixelAt(0, 0).blue, 40);
    EXPECT_EQ(decoded.PixelAt(1, 0).blue, 0);
    EXPECT_EQ(decoded.PixelAt(1, 0).red, 0);
}

TEST(BmpFile, RefusesFilesItCannotReadWhole) {
    CxImage image;
    image.LoadFromBitmap(Patterned(5, 3));
    const std::string good = EncodeBmp(image);
    CxImage decoded;
    for (size_t length = 0; length < good.size(); ++length) {
        ASSERT_FALSE(DecodeBmp(Bytes(good.substr(0, length)), decoded)) << length << " bytes";
        ASSERT_TRUE(decoded.Empty());
    }

    struct Damage {
        const char* what;
        std::function<void(uint8_t*)> apply;
    };
    const auto field32 = [](size_t at, uint32_t v) {
        return [at, v](uint8_t* p) { dib::WriteLe32(p + at, v); };
    };
    const auto field16 = [](size_t at, uint16_t v) {
        return [at, v](uint8_t* p) { dib::WriteLe16(p + at, v); };
    };
    const Damage damages[] = {
        {"magic", [](uint8_t* p) { p[1] = 'X'; }},
        {"header size", field32(14 + dib::kHeaderSizeAt, 12)},
        {"width", field32(14 + dib::kWidthAt, 0)},
        {"top-down height", field32(14 + dib::kHeightAt, static_cast<uint32_t>(-3))},
        {"height beyond the data", field32(14 + dib::kHeightAt, 4)},
        {"width beyond the data", field32(14 + dib::kWidthAt, 0x40000000)},
        {"planes", field16(14 + dib::kPlanesAt, 2)},
        {"depth 32", field16(14 + dib::kBitsPerPixelAt, 32)},
        {"depth 16", field16(14 + dib::kBitsPerPixelAt, 16)},
        {"compressed", field32(14 + dib::kCompressionAt, 1)},
        {"pixels past the end", field32(dib::kPixelOffsetAt, 0xFFFFFFF0)},
        {"header past the end", field32(14 + dib::kHeaderSizeAt, 0xFFFFFFF0)},
    };
    for (const Damage& d : damages) {
        std::string bad = good;
        d.apply(reinterpret_cast<uint8_t*>(bad.data()));
        EXPECT_FALSE(DecodeBmp(Bytes(bad), decoded)) << d.what;
        EXPECT_TRUE(decoded.Empty()) << d.what;
    }

    CxImage palette;
    palette.Create(2, 1, 4);
    std::string tooManyColours = EncodeBmp(palette);
    dib::WriteLe32(reinterpret_cast<uint8_t*>(tooManyColours.data()) + 14 + dib::kColoursUsedAt,
                   17);
    EXPECT_FALSE(DecodeBmp(Bytes(tooManyColours), decoded));
}

}  // namespace
}  // namespace ventrolo::capture
