/*
 * Moves pictures between PNG files and Bitmaps through libpng's simplified interface, with a
 * packed byte buffer in between. Both directions report failure by returning false, with the path
 * and libpng's own message in `error`.
 */
#include "pngio/png_io.h"

#include <png.h>

#include <vector>

namespace ventrolo::pngio {

bool ReadPng(const std::filesystem::path& path, platform::Bitmap& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path.string() + ": " + image.message;
        return false;
    }
    // Set after the header is read and before the buffer is sized: libpng converts whatever the
    // file holds to this format, and PNG_IMAGE_SIZE counts its four bytes per pixel.
    image.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without padding, so one pointer can walk the whole buffer
    // below.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = path.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    const auto width = static_cast<int32_t>(image.width);
    const auto height = static_cast<int32_t>(image.height);
    out = platform::Bitmap(width, height);
    const png_byte* p = pixels.data();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x, p += 4) {
            // The bytes lie blue, green, red, alpha, so red is p[2]; the step of 4 passes over
            // alpha.
            out.Set(x, y, platform::MakePixel(p[2], p[1], p[0]));
        }
    }
    return true;
}

bool WritePng(const std::filesystem::path& path, const platform::Bitmap& bitmap,
              std::string& error) {
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()) * 3);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const platform::Pixel p = bitmap.At(x, y);
            rgb.insert(rgb.end(), {platform::RedOf(p), platform::GreenOf(p), platform::BlueOf(p)});
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        error = path.string() + ": " + image.message;
        return false;
    }
    return true;
}

}  // namespace ventrolo::pngio
