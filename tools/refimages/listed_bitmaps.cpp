// ventrolo-listed-bitmaps: writes the reference bitmaps whose every pixel is known: the
// strips of the three game buttons and the held marker (each row one colour), and card-area
// marker B, into a folder as NNN.bmp.
//
// Regenerate the committed ones from the top of the repository with:
//   cmake --build build --target ventrolo-listed-bitmaps
//   build/bin/ventrolo-listed-bitmaps resources/bitmaps

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <vector>

#include "capture/bmp_file.h"
#include "platform/files.h"
#include "resources/resource_numbers.h"

namespace {

using namespace ventrolo;

struct Strip {
    int32_t number;
    int32_t width;
    std::vector<platform::Pixel> rows;  // top to bottom
};

const std::vector<Strip> kStrips = {
    {resources::bitmaps::GreenButtonStrip,
     52,
     {platform::MakePixel(0, 93, 2), platform::MakePixel(0, 88, 2), platform::MakePixel(0, 86, 2),
      platform::MakePixel(0, 85, 2)}},
    {resources::bitmaps::MiddleGoldStrip,
     49,
     {platform::MakePixel(223, 185, 80), platform::MakePixel(222, 182, 80),
      platform::MakePixel(220, 180, 80), platform::MakePixel(219, 178, 80)}},
    {resources::bitmaps::LeftGoldStrip,
     44,
     {platform::MakePixel(222, 183, 80), platform::MakePixel(220, 180, 80),
      platform::MakePixel(219, 178, 80), platform::MakePixel(219, 176, 80),
      platform::MakePixel(217, 174, 80)}},
    {resources::bitmaps::HeldMarker,
     4,
     {platform::MakePixel(217, 176, 72), platform::MakePixel(210, 169, 65),
      platform::MakePixel(203, 162, 59), platform::MakePixel(195, 153, 53),
      platform::MakePixel(185, 144, 49)}},
};

// Card-area marker B: a corner of two greens, L light and D dark, row by row.
platform::Bitmap MarkerB() {
    const platform::Pixel light = platform::MakePixel(154, 206, 7);
    const platform::Pixel dark = platform::MakePixel(106, 140, 5);
    const char* rows[] = {
        "LLLLLLLLLLL", "LLLLLLLLLLL", "LLLLLLLLLLL", "DDDDDDDDLLL", "LLLLLLLDLLL", "LLLLLLLDLLL",
        "DDDDDLLDLLL", "DDDDDLLDLLL", "DDDDDLLDLLL", "DDDDDLLDLLL", "DDDDDLLDLLL",
    };
    platform::Bitmap b(11, 11);
    for (int32_t y = 0; y < 11; ++y) {
        for (int32_t x = 0; x < 11; ++x) {
            b.Set(x, y, rows[y][x] == 'L' ? light : dark);
        }
    }
    b.Set(0, 7, platform::MakePixel(114, 150, 5));
    b.Set(0, 8, platform::MakePixel(110, 145, 4));
    return b;
}

platform::Bitmap Draw(const Strip& strip) {
    platform::Bitmap b(strip.width, static_cast<int32_t>(strip.rows.size()));
    for (int32_t y = 0; y < b.Height(); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            b.Set(x, y, strip.rows[static_cast<size_t>(y)]);
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ventrolo-listed-bitmaps <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::pair<int32_t, platform::Bitmap>> pictures;
    for (const Strip& strip : kStrips) {
        pictures.emplace_back(strip.number, Draw(strip));
    }
    pictures.emplace_back(resources::bitmaps::CardAreaMarkerB, MarkerB());
    for (const auto& [number, picture] : pictures) {
        const auto path = folder / (std::to_string(number) + ".bmp");
        if (!platform::ReplaceFileContents(path, capture::EncodeBmp(picture))) {
            std::cerr << "ventrolo-listed-bitmaps: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
