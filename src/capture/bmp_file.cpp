#include "capture/bmp_file.h"

#include <algorithm>
#include <cstring>

#include "capture/dib_layout.h"

namespace ventrolo::capture {

std::string EncodeBmp(const CxImage& image) {
    const std::span<const uint8_t> block = image.PackedDib();
    if (block.empty()) {
        return {};
    }
    std::string file(dib::kFileHeaderSize + block.size(), '\0');
    auto* out = reinterpret_cast<uint8_t*>(file.data());
    out[0] = 'B';
    out[1] = 'M';
    const size_t pixelOffset = dib::kFileHeaderSize + dib::kInfoHeaderSize +
                               static_cast<size_t>(image.ColoursUsed()) * dib::kPaletteEntrySize;
    dib::WriteLe32(out + dib::kFileSizeAt, static_cast<uint32_t>(file.size()));
    dib::WriteLe32(out + dib::kPixelOffsetAt, static_cast<uint32_t>(pixelOffset));
    std::copy(block.begin(), block.end(), out + dib::kFileHeaderSize);
    return file;
}

bool DecodeBmp(std::span<const uint8_t> file, CxImage& image) {
    image = CxImage();
    if (file.size() < dib::kFileHeaderSize + dib::kInfoHeaderSize || file[0] != 'B' ||
        file[1] != 'M') {
        return false;
    }
    const uint8_t* info = file.data() + dib::kFileHeaderSize;
    const uint32_t headerSize = dib::ReadLe32(info + dib::kHeaderSizeAt);
    const auto width = static_cast<int32_t>(dib::ReadLe32(info + dib::kWidthAt));
    const auto height = static_cast<int32_t>(dib::ReadLe32(info + dib::kHeightAt));
    const uint16_t depth = dib::ReadLe16(info + dib::kBitsPerPixelAt);
    const uint32_t coloursUsed = dib::ReadLe32(info + dib::kColoursUsedAt);
    if (headerSize < dib::kInfoHeaderSize || dib::ReadLe16(info + dib::kPlanesAt) != 1 ||
        dib::ReadLe32(info + dib::kCompressionAt) != dib::kUncompressed || width <= 0 ||
        height <= 0 || (depth != 1 && depth != 4 && depth != 8 && depth != 24)) {
        return false;
    }

    // Sizes in 64 bits: nothing a file claims may overflow them.
    const uint32_t tableCapacity = depth == 24 ? 0 : 1u << depth;
    const uint64_t tableEntries = depth == 24 || coloursUsed == 0 ? tableCapacity : coloursUsed;
    const uint64_t tableAt = dib::kFileHeaderSize + uint64_t{headerSize};
    const uint64_t pixelsAt = dib::ReadLe32(file.data() + dib::kPixelOffsetAt);
    const uint64_t stride = (uint64_t(width) * depth + 31) / 32 * 4;
    if (tableEntries > tableCapacity ||
        tableAt + tableEntries * dib::kPaletteEntrySize > file.size() ||
        pixelsAt > file.size() || stride * uint64_t(height) > file.size() - pixelsAt) {
        return false;
    }
    if (!image.Create(width, height, depth)) {
        return false;
    }
    for (uint32_t i = 0; i < tableEntries; ++i) {
        const uint8_t* e = file.data() + tableAt + i * dib::kPaletteEntrySize;
        image.SetPaletteColour(static_cast<int32_t>(i), {e[0], e[1], e[2], e[3]});
    }
    std::memcpy(image.RowPointer(0), file.data() + pixelsAt, stride * uint64_t(height));
    return true;
}

}  // namespace ventrolo::capture
