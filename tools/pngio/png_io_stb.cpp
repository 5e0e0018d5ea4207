// PNG reading and writing with stb, for builds without libpng (the Windows cross build).

#include <fstream>
#include <string>

#include "platform/files.h"
#include "pngio/png_io.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace ventrolo::pngio {

// Reads the whole file first because STBI_NO_STDIO leaves stb without its file functions. `out` is
// assigned only once decoding has succeeded, so a failure leaves it as it was.
bool ReadPng(const std::filesystem::path& path, platform::Bitmap& out, std::string& error) {
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        error = path.string() + ": cannot read the file";
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for three channels whatever the file holds; `channels` receives the file's
    // own count and does not affect the copy.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                              static_cast<int>(bytes->size()), &width, &height, &channels, 3);
    if (!pixels) {
        error = path.string() + ": " + stbi_failure_reason();
        return false;
    }
    out = platform::Bitmap(width, height);
    const stbi_uc* p = pixels;
    for (int32_t y = 0; y < height; ++y) {
        // Pixels are packed three bytes each: in a picture 2 wide, pixel (1,1) starts at byte 9.
        for (int32_t x = 0; x < width; ++x, p += 3) {
            out.Set(x, y, platform::MakePixel(p[0], p[1], p[2]));
        }
    }
    // The buffer belongs to stb and must outlive the copy above. The failed decode returned
    // earlier with a null pointer, so it had nothing to release.
    stbi_image_free(pixels);
    return true;
}

// Encodes the picture in memory, then hands the finished bytes to ReplaceFileContents.
bool WritePng(const std::filesystem::path& path, const platform::Bitmap& bitmap,
              std::string& error) {
    std::string rgb;
    rgb.reserve(static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()) * 3);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            const platform::Pixel p = bitmap.At(x, y);
            rgb.append({static_cast<char>(platform::RedOf(p)),
                        static_cast<char>(platform::GreenOf(p)),
                        static_cast<char>(platform::BlueOf(p))});
        }
    }
    std::string png;
    // stb takes a plain function pointer, so this lambda must capture nothing; the target string
    // travels through `context`. It appends because the output may come in pieces.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    // The stride is in bytes: a row of 100 pixels is 300. The order of the two tests matters, as a
    // failed encoding must not reach the file.
    if (!stbi_write_png_to_func(append, &png, bitmap.Width(), bitmap.Height(), 3, rgb.data(),
                                bitmap.Width() * 3) ||
        !platform::ReplaceFileContents(path, png)) {
        error = path.string() + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace ventrolo::pngio
