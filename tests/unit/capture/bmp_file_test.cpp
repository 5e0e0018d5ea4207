#include "capture/bmp_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "capture/dib_layout.h"
#include "pictures.h"
#include "resources/embedded_bitmaps.h"

namespace ventrolo::capture {
namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

uint32_t Field32(const std::string& file, size_t at) {
    return dib::ReadLe32(Bytes(file).data() + at);
}

TEST(BmpFile, WritesTwentyFourBitRowsBottomUpAndReadsThemBack) {
    const platform::Bitmap picture = Patterned(5, 3);
    const std::string file = EncodeBmp(picture);
    // Rows of 15 bytes padded to 16.
    ASSERT_EQ(file.size(), 14u + 40u + 3u * 16u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(Field32(file, dib::kFileSizeAt), file.size());
    EXPECT_EQ(Field32(file, dib::kPixelOffsetAt), 54u);
    const struct {
        size_t at;
        uint32_t value;
    } header[] = {
        {dib::kHeaderSizeAt, 40},    {dib::kWidthAt, 5},       {dib::kHeightAt, 3},
        {dib::kCompressionAt, 0},    {dib::kImageSizeAt, 48},  {dib::kXResolutionAt, 3780},
        {dib::kYResolutionAt, 3780}, {dib::kColoursUsedAt, 0}, {dib::kColoursImportantAt, 0},
    };
    for (const auto& h : header) {
        EXPECT_EQ(Field32(file, 14 + h.at), h.value) << "header byte " << h.at;
    }
    EXPECT_EQ(dib::ReadLe16(Bytes(file).data() + 14 + dib::kPlanesAt), 1);
    EXPECT_EQ(dib::ReadLe16(Bytes(file).data() + 14 + dib::kBitsPerPixelAt), 24);
    // The first stored row is the picture's bottom one, blue first; padding stays zero.
    const platform::Pixel bottomLeft = picture.At(0, 2);
    EXPECT_EQ(static_cast<uint8_t>(file[54]), platform::BlueOf(bottomLeft));
    EXPECT_EQ(static_cast<uint8_t>(file[55]), platform::GreenOf(bottomLeft));
    EXPECT_EQ(static_cast<uint8_t>(file[56]), platform::RedOf(bottomLeft));
    EXPECT_EQ(file[54 + 15], '\0');

    platform::Bitmap decoded;
    ASSERT_TRUE(DecodeBmp(Bytes(file), decoded));
    EXPECT_EQ(decoded, picture);
    EXPECT_TRUE(EncodeBmp(platform::Bitmap{}).empty());
}

TEST(BmpFile, ReadsTopDownRows) {
    const platform::Bitmap picture = Patterned(5, 3);
    std::string file = EncodeBmp(picture);
    const std::string bottomUp = file.substr(54);
    for (size_t row = 0; row < 3; ++row) {
        file.replace(54 + row * 16, 16, bottomUp.substr((2 - row) * 16, 16));
    }
    dib::WriteLe32(reinterpret_cast<uint8_t*>(file.data()) + 14 + dib::kHeightAt,
                   static_cast<uint32_t>(-3));
    platform::Bitmap decoded;
    ASSERT_TRUE(DecodeBmp(Bytes(file), decoded));
    EXPECT_EQ(decoded, picture);
}

TEST(BmpFile, EveryBuiltInBitmapReadsAndWritesBackByteForByte) {
    int32_t found = 0;
    for (int32_t number = 100; number < 1000; ++number) {
        const std::span<const uint8_t> bytes = resources::EmbeddedBitmap(number);
        if (bytes.empty()) {
            continue;
        }
        ++found;
        platform::Bitmap picture;
        ASSERT_TRUE(DecodeBmp(bytes, picture)) << number;
        EXPECT_EQ(EncodeBmp(picture), std::string(bytes.begin(), bytes.end())) << number;
    }
    EXPECT_GT(found, 30);
}

// A well-formed file of 1, 4 or 8 bits per pixel with its full colour table.
std::string PaletteFile(uint16_t depth) {
    const size_t table = size_t{4} << depth;
    std::string file(14 + 40 + table + 4, '\0');
    auto* p = reinterpret_cast<uint8_t*>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    dib::WriteLe32(p + dib::kFileSizeAt, static_cast<uint32_t>(file.size()));
    dib::WriteLe32(p + dib::kPixelOffsetAt, static_cast<uint32_t>(14 + 40 + table));
    dib::WriteLe32(p + 14 + dib::kHeaderSizeAt, 40);
    dib::WriteLe32(p + 14 + dib::kWidthAt, 1);
    dib::WriteLe32(p + 14 + dib::kHeightAt, 1);
    dib::WriteLe16(p + 14 + dib::kPlanesAt, 1);
    dib::WriteLe16(p + 14 + dib::kBitsPerPixelAt, depth);
    dib::WriteLe32(p + 14 + dib::kColoursUsedAt, 1u << depth);
    return file;
}

TEST(BmpFile, RefusesFilesItCannotReadWhole) {
    const std::string good = EncodeBmp(Patterned(5, 3));
    platform::Bitmap decoded = Patterned(2, 2);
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
        {"negative width", field32(14 + dib::kWidthAt, static_cast<uint32_t>(-5))},
        {"height", field32(14 + dib::kHeightAt, 0)},
        {"height beyond the data", field32(14 + dib::kHeightAt, 4)},
        {"top-down height beyond the data",
         field32(14 + dib::kHeightAt, static_cast<uint32_t>(-4))},
        {"most negative height", field32(14 + dib::kHeightAt, 0x80000000)},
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
        decoded = Patterned(2, 2);
        EXPECT_FALSE(DecodeBmp(Bytes(bad), decoded)) << d.what;
        EXPECT_TRUE(decoded.Empty()) << d.what;
    }

    // Every resource is 24-bit: files with a colour table are not read.
    for (const uint16_t depth : {uint16_t{1}, uint16_t{4}, uint16_t{8}}) {
        decoded = Patterned(2, 2);
        EXPECT_FALSE(DecodeBmp(Bytes(PaletteFile(depth)), decoded)) << depth << " bits";
        EXPECT_TRUE(decoded.Empty()) << depth << " bits";
    }
}

}  // namespace
}  // namespace ventrolo::capture
