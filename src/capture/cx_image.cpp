/*
 * Holds a picture as one heap block of header, colour table and pixel rows, and reads and writes
 * single pixels at 1, 4, 8 or 24 bits. Create lays out the block and sets the size fields that the
 * accessors rely on; LoadFromBitmap builds on it and ToBitmap goes the other way. Palette depths
 * store table indices, so writing a colour first searches the table for the nearest entry and
 * remembers the last answer. Without a block, reads give zeros and writes do nothing.
 */
#include "capture/cx_image.h"

#include <limits>
#include <new>
#include <utility>

#include "capture/dib_layout.h"

namespace ventrolo::capture {

namespace {

// Rounds up to the next supported depth: 2 becomes 4, 5 becomes 8, and anything above 8, such as
// 16 or 32, becomes 24.
int32_t NormalisedDepth(int32_t bitsPerPixel) {
    if (bitsPerPixel <= 1) {
        return 1;
    }
    if (bitsPerPixel <= 4) {
        return 4;
    }
    return bitsPerPixel <= 8 ? 8 : 24;
}

}  // namespace

bool CxImage::Create(int32_t width, int32_t height, int32_t bitsPerPixel) {
    // The old image goes first, so a failed Create leaves an empty image, not the previous one.
    Free();
    if (width <= 0 || height <= 0) {
        lastError_ = "CxImage::Create : width and height must be greater than zero";
        return false;
    }
    const int32_t depth = NormalisedDepth(bitsPerPixel);
    // A table has an entry for every index the depth can hold: 2, 16 or 256. 24-bit pixels carry
    // their own colour and need none.
    const int32_t colours = depth == 24 ? 0 : 1 << depth;
    // Bits rounded up to 32-bit words: 10 pixels at 4 bits are 40 bits, hence 2 words or 8 bytes,
    // of which 5 are used.
    const int64_t stride = (int64_t{width} * depth + 31) / 32 * 4;
    const int64_t imageSize = stride * height;
    // The header keeps the image size in 32 bits.
    if (imageSize > std::numeric_limits<int32_t>::max()) {
        lastError_ = "CxImage::Create can't allocate memory";
        return false;
    }
    const size_t tableSize = static_cast<size_t>(colours) * dib::kPaletteEntrySize;
    const size_t blockSize = dib::kInfoHeaderSize + tableSize + static_cast<size_t>(imageSize);
    // The trailing parentheses zero the block, which gives the black table and pixels that Create
    // promises. With nothrow, a failed allocation arrives as null and is reported through
    // lastError_.
    block_.reset(new (std::nothrow) uint8_t[blockSize]());
    if (!block_) {
        lastError_ = "CxImage::Create can't allocate memory";
        return false;
    }
    uint8_t* h = block_.get();
    dib::WriteLe32(h + dib::kHeaderSizeAt, dib::kInfoHeaderSize);
    dib::WriteLe32(h + dib::kWidthAt, static_cast<uint32_t>(width));
    dib::WriteLe32(h + dib::kHeightAt, static_cast<uint32_t>(height));
    dib::WriteLe16(h + dib::kPlanesAt, 1);
    dib::WriteLe16(h + dib::kBitsPerPixelAt, static_cast<uint16_t>(depth));
    dib::WriteLe32(h + dib::kCompressionAt, dib::kUncompressed);
    dib::WriteLe32(h + dib::kImageSizeAt, static_cast<uint32_t>(imageSize));
    dib::WriteLe32(h + dib::kXResolutionAt, dib::kPixelsPerMetre);
    dib::WriteLe32(h + dib::kYResolutionAt, dib::kPixelsPerMetre);
    dib::WriteLe32(h + dib::kColoursUsedAt, static_cast<uint32_t>(colours));
    dib::WriteLe32(h + dib::kColoursImportantAt, 0);

    blockSize_ = blockSize;
    // Points into block_, so it must be set anew whenever the block is replaced.
    pixels_ = h + dib::kInfoHeaderSize + tableSize;
    width_ = width;
    height_ = height;
    bitsPerPixel_ = depth;
    stride_ = static_cast<int32_t>(stride);
    coloursUsed_ = colours;
    return true;
}

bool CxImage::LoadFromBitmap(const platform::Bitmap& bitmap) {
    Free();
    // The 32 asked for is normalised to 24, which is why the loop below steps three bytes per
    // pixel.
    if (bitmap.Empty() || !Create(bitmap.Width(), bitmap.Height(), 32)) {
        return false;
    }
    for (int32_t y = 0; y < height_; ++y) {
        const platform::Pixel* in = bitmap.Row(y);
        uint8_t* out = RowPointer(height_ - 1 - y);
        for (int32_t x = 0; x < width_; ++x, out += 3) {
            out[0] = platform::BlueOf(in[x]);
            out[1] = platform::GreenOf(in[x]);
            out[2] = platform::RedOf(in[x]);
        }
    }
    return true;
}

platform::Bitmap CxImage::ToBitmap() const {
    if (Empty()) {
        return {};
    }
    platform::Bitmap out(width_, height_);
    for (int32_t y = 0; y < height_; ++y) {
        platform::Pixel* row = out.Row(y);
        for (int32_t x = 0; x < width_; ++x) {
            const ColourQuad q = PixelAt(x, height_ - 1 - y);
            row[x] = platform::MakePixel(q.red, q.green, q.blue);
        }
    }
    return out;
}

uint8_t* CxImage::RowPointer(int32_t memoryRow) {
    // Shares the bounds check of the const overload. Casting const away is sound because this
    // overload runs only on a non-const image.
    return const_cast<uint8_t*>(std::as_const(*this).RowPointer(memoryRow));
}

const uint8_t* CxImage::RowPointer(int32_t memoryRow) const {
    if (Empty() || memoryRow < 0 || memoryRow >= height_) {
        return nullptr;
    }
    return pixels_ + static_cast<ptrdiff_t>(memoryRow) * stride_;
}

ColourQuad CxImage::PixelAt(int32_t x, int32_t memoryRow) const {
    if (Empty()) {
        return {};
    }
    // A point outside on either axis moves both coordinates to memory (0, 0), the bottom left of
    // the picture, and not to the nearest edge.
    if (x < 0 || x >= width_ || memoryRow < 0 || memoryRow >= height_) {
        x = 0;
        memoryRow = 0;
    }
    const uint8_t* row = RowPointer(memoryRow);
    switch (bitsPerPixel_) {
        case 24: {
            const uint8_t* p = row + 3 * x;
            return {p[0], p[1], p[2], 0};
        }
        case 8:
            return PaletteColour(row[x]);
        case 4:
            // The left pixel of a pair sits in the high half: byte 0x5A gives index 5 for even x
            // and 10 for odd x.
            return PaletteColour((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
        default:
            // The leftmost pixel is the top bit. For x = 10 that is byte 1, shifted right by 5.
            return PaletteColour((row[x / 8] >> (7 - x % 8)) & 0x01);
    }
}

void CxImage::SetPixel(int32_t x, int32_t memoryRow, ColourRef colour) {
    if (Empty() || x < 0 || x >= width_ || memoryRow < 0 || memoryRow >= height_) {
        return;
    }
    uint8_t* row = RowPointer(memoryRow);
    if (bitsPerPixel_ == 24) {
        uint8_t* p = row + 3 * x;
        p[0] = BlueOfRef(colour);
        p[1] = GreenOfRef(colour);
        p[2] = RedOfRef(colour);
        return;
    }
    const uint8_t index = NearestPaletteIndex(colour);
    switch (bitsPerPixel_) {
        case 8:
            row[x] = index;
            break;
        case 4: {
            const int shift = x % 2 == 0 ? 4 : 0;
            uint8_t& byte = row[x / 2];
            // Clears this pixel's half before setting it, so the neighbour in the same byte is
            // kept. The index is at most 15 and cannot spill over.
            byte = static_cast<uint8_t>((byte & ~(0x0F << shift)) | (index << shift));
            break;
        }
        default: {
            const int shift = 7 - x % 8;
            uint8_t& byte = row[x / 8];
            byte = static_cast<uint8_t>((byte & ~(1 << shift)) | (index << shift));
            break;
        }
    }
}

ColourQuad CxImage::PaletteColour(int32_t index) const {
    const uint8_t* e = PaletteEntry(index);
    return e ? ColourQuad{e[0], e[1], e[2], e[3]} : ColourQuad{};
}

void CxImage::SetPaletteColour(int32_t index, ColourQuad colour) {
    uint8_t* e = PaletteEntry(index);
    if (e) {
        e[0] = colour.blue;
        e[1] = colour.green;
        e[2] = colour.red;
        e[3] = colour.alpha;
        // The remembered index was found in the old table and may no longer be the nearest.
        hasLastLookup_ = false;
    }
}

uint8_t* CxImage::PaletteEntry(int32_t index) const {
    // At 24 bits coloursUsed_ is 0, so every index is refused and pixel bytes are never taken for
    // a table.
    if (index < 0 || index >= coloursUsed_) {
        return nullptr;
    }
    return block_.get() + dib::kInfoHeaderSize + static_cast<size_t>(index) * dib::kPaletteEntrySize;
}

uint8_t CxImage::NearestPaletteIndex(ColourRef colour) {
    if (hasLastLookup_ && lastLookupColour_ == colour) {
        return lastLookupIndex_;
    }
    // The greatest possible distance is 3 * 255 * 255 = 195075, so the first entry always replaces
    // this start value.
    int32_t best = 200000;  // above any distance within the colour cube
    uint8_t nearest = 0;
    for (int32_t i = 0; i < coloursUsed_; ++i) {
        const ColourQuad e = PaletteColour(i);
        const int32_t db = e.blue - BlueOfRef(colour);
        const int32_t dg = e.green - GreenOfRef(colour);
        const int32_t dr = e.red - RedOfRef(colour);
        const int32_t distance = db * db + dg * dg + dr * dr;
        // Strictly less, so the lowest index wins a tie. In a table still all zero, every colour
        // therefore maps to 0.
        if (distance < best) {
            best = distance;
            nearest = static_cast<uint8_t>(i);
            if (distance == 0) {
                break;
            }
        }
    }
    hasLastLookup_ = true;
    lastLookupColour_ = colour;
    lastLookupIndex_ = nearest;
    return nearest;
}

// Resets the fields together with the block, as RowPointer and PaletteEntry check against them.
// lastError_ is left alone, so an earlier message stays readable.
void CxImage::Free() {
    block_.reset();
    blockSize_ = 0;
    pixels_ = nullptr;
    width_ = height_ = bitsPerPixel_ = stride_ = coloursUsed_ = 0;
    hasLastLookup_ = false;
}

}  // namespace ventrolo::capture
