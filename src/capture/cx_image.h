#pragma once

// The raster image every pixel test reads through: one heap block laid out as a packed
// device-independent bitmap (40-byte header, colour table, pixel rows padded to four
// bytes, stored bottom-up). Row arguments are memory rows: row 0 is the bottom line of
// the picture, so picture line y is memory row Height() - 1 - y.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "capture/colour.h"
#include "platform/bitmap.h"

namespace ventrolo::capture {

class CxImage {
public:
    CxImage() = default;
    CxImage(CxImage&&) noexcept = default;
    CxImage& operator=(CxImage&&) noexcept = default;
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // Replaces the image by a new one of the depth `bitsPerPixel` normalises to (1, 4, 8
    // or 24); colour table and pixels all zero.
    bool Create(int32_t width, int32_t height, int32_t bitsPerPixel);
    // Replaces the image by the bitmap's pixels; our bitmaps are 32-bit, so they load as
    // 24-bit images. False, with the image empty, for an empty bitmap.
    bool LoadFromBitmap(const platform::Bitmap& bitmap);
    // The picture as one of our bitmaps; empty when the image is.
    platform::Bitmap ToBitmap() const;

    bool Empty() const { return block_ == nullptr; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BitsPerPixel() const { return bitsPerPixel_; }
    int32_t Stride() const { return stride_; }
    int32_t ColoursUsed() const { return coloursUsed_; }
    bool HasPalette() const { return coloursUsed_ != 0; }

    // Null without a block or for a row outside the image.
    uint8_t* RowPointer(int32_t memoryRow);
    const uint8_t* RowPointer(int32_t memoryRow) const;

    // Outside the image: the colour at (0, 0); an empty image gives all zeros.
    ColourQuad PixelAt(int32_t x, int32_t memoryRow) const;
    // Points outside are ignored. A palette image stores the nearest table entry.
    void SetPixel(int32_t x, int32_t memoryRow, ColourRef colour);

    ColourQuad PaletteColour(int32_t index) const;
    void SetPaletteColour(int32_t index, ColourQuad colour);

    // The whole block: header, colour table, pixel rows.
    std::span<const uint8_t> PackedDib() const { return {block_.get(), blockSize_}; }

    const std::string& LastError() const { return lastError_; }

private:
    void Free();
    uint8_t* PaletteEntry(int32_t index) const;
    uint8_t NearestPaletteIndex(ColourRef colour);

    std::unique_ptr<uint8_t[]> block_;
    size_t blockSize_ = 0;
    uint8_t* pixels_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bitsPerPixel_ = 0;
    int32_t stride_ = 0;
    int32_t coloursUsed_ = 0;
    // A run of equal colours costs one table search.
    bool hasLastLookup_ = false;
    ColourRef lastLookupColour_ = 0;
    uint8_t lastLookupIndex_ = 0;
    std::string lastError_;
};

}  // namespace ventrolo::capture
