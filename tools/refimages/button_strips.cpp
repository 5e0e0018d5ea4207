// ventrolo-button-strips: writes the reference bitmaps of the three game buttons, thin
// strips whose every row is one colour, into a folder as NNN.bmp.
//
// Regenerate the committed ones from the top of the repository with:
//   cmake --build build --target ventrolo-button-strips
//   build/bin/ventrolo-button-strips resources/bitmaps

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
};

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
        std::cerr << "usage: ventrolo-button-strips <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const Strip& strip : kStrips) {
        capture::CxImage image;
        image.LoadFromBitmap(Draw(strip));
        const auto path = folder / (std::to_string(strip.number) + ".bmp");
        if (!platform::ReplaceFileContents(path, capture::EncodeBmp(image))) {
            std::cerr << "ventrolo-button-strips: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
