/*
 * Converts between the program's bitmaps and 24-bit .bmp files held in memory. Both directions
 * take their row size from one stride helper and their field positions from the dib constants, so
 * what EncodeBmp writes DecodeBmp can read back. Encoding reports failure by an empty string,
 * decoding by false and an empty picture. No state is kept between calls.
 */
#include "capture/bmp_file.h"

#include <limits>
#include <utility>

#include "capture/dib_layout.h"

namespace ventrolo::capture {

namespace {

constexpr uint16_t kDepth = 24;

// Bytes of one pixel row, padded to four.
uint64_t Stride(int32_t width) {
    // Rounds the row's bits up to whole 32-bit words. For a width of 227: 5448 bits, plus 31,
    // divided by 32 gives 171 words, or 684 bytes for 681 bytes of colour. The width must not be
    // negative, as the cast would turn it into a huge number.
    return (uint64_t(width) * kDepth + 31) / 32 * 4;
}

}  // namespace

std::string EncodeBmp(const platform::Bitmap& picture) {
    if (picture.Empty()) {
        return {};
    }
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    const uint64_t stride = Stride(width);
    const uint64_t imageSize = stride * uint64_t(height);
    // The header keeps the image size in 32 bits.
    if (imageSize > uint64_t{std::numeric_limits<int32_t>::max()}) {
        return {};
    }
    const size_t pixelsAt = dib::kFileHeaderSize + dib::kInfoHeaderSize;
    // The zero fill matters: row padding and the header fields not written below keep it.
    std::string file(pixelsAt + imageSize, '\0');
    auto* out = reinterpret_cast<uint8_t*>(file.data());
    out[0] = 'B';
    out[1] = 'M';
    dib::WriteLe32(out + dib::kFileSizeAt, static_cast<uint32_t>(file.size()));
    dib::WriteLe32(out + dib::kPixelOffsetAt, static_cast<uint32_t>(pixelsAt));

    uint8_t* h = out + dib::kFileHeaderSize;
    dib::WriteLe32(h + dib::kHeaderSizeAt, dib::kInfoHeaderSize);
    dib::WriteLe32(h + dib::kWidthAt, static_cast<uint32_t>(width));
    dib::WriteLe32(h + dib::kHeightAt, static_cast<uint32_t>(height));
    dib::WriteLe16(h + dib::kPlanesAt, 1);
    dib::WriteLe16(h + dib::kBitsPerPixelAt, kDepth);
    dib::WriteLe32(h + dib::kCompressionAt, dib::kUncompressed);
    dib::WriteLe32(h + dib::kImageSizeAt, static_cast<uint32_t>(imageSize));
    dib::WriteLe32(h + dib::kXResolutionAt, dib::kPixelsPerMetre);
    dib::WriteLe32(h + dib::kYResolutionAt, dib::kPixelsPerMetre);

    for (int32_t y = 0; y < height; ++y) {
        const platform::Pixel* in = picture.Row(y);
        // Picture row 0 goes to the last stored row, since a positive height in the header means
        // bottom-up.
        uint8_t* p = out + pixelsAt + uint64_t(height - 1 - y) * stride;
        for (int32_t x = 0; x < width; ++x, p += 3) {
            p[0] = platform::BlueOf(in[x]);
            p[1] = platform::GreenOf(in[x]);
            p[2] = platform::RedOf(in[x]);
        }
    }
    return file;
}

bool DecodeBmp(std::span<const uint8_t> file, platform::Bitmap& picture) {
    // Cleared before any check, so every early return leaves it empty.
    picture = {};
    if (file.size() < dib::kFileHeaderSize + dib::kInfoHeaderSize || file[0] != 'B' ||
        file[1] != 'M') {
        return false;
    }
    const uint8_t* info = file.data() + dib::kFileHeaderSize;
    const uint32_t headerSize = dib::ReadLe32(info + dib::kHeaderSizeAt);
    const auto width = static_cast<int32_t>(dib::ReadLe32(info + dib::kWidthAt));
    // A negative height stores the rows top-down.
    const auto storedHeight = static_cast<int32_t>(dib::ReadLe32(info + dib::kHeightAt));
    const bool topDown = storedHeight < 0;
    // Widened before the sign change, because the lowest 32-bit value has no positive counterpart
    // in 32 bits. The limit below then rejects it.
    const int64_t height = topDown ? -int64_t{storedHeight} : storedHeight;
    if (headerSize < dib::kInfoHeaderSize || dib::ReadLe16(info + dib::kPlanesAt) != 1 ||
        dib::ReadLe16(info + dib::kBitsPerPixelAt) != kDepth ||
        dib::ReadLe32(info + dib::kCompressionAt) != dib::kUncompressed || width <= 0 ||
        height == 0 || height > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    // Sizes in 64 bits: nothing a file claims may overflow them.
    const uint64_t pixelsAt = dib::ReadLe32(file.data() + dib::kPixelOffsetAt);
    const uint64_t stride = Stride(width);
    // The order counts: pixelsAt is known to lie within the file before it is subtracted, so the
    // difference cannot wrap. The last row must be present with its padding. A header longer than
    // the basic one is accepted, since the pixels are found by their stored offset.
    if (dib::kFileHeaderSize + uint64_t{headerSize} > file.size() || pixelsAt > file.size() ||
        stride * uint64_t(height) > file.size() - pixelsAt) {
        return false;
    }

    // Allocated only once the file has been shown to hold that many pixels, so a short file with
    // large claims costs no memory.
    platform::Bitmap out(width, static_cast<int32_t>(height));
    for (int32_t y = 0; y < out.Height(); ++y) {
        const int32_t stored = topDown ? y : out.Height() - 1 - y;
        const uint8_t* p = file.data() + pixelsAt + uint64_t(stored) * stride;
        platform::Pixel* row = out.Row(y);
        for (int32_t x = 0; x < width; ++x, p += 3) {
            row[x] = platform::MakePixel(p[2], p[1], p[0]);
        }
    }
    picture = std::move(out);
    return true;
}

}  // namespace ventrolo::capture
