/*
 * Copies images pixel by pixel between the program's 0x00RRGGBB bitmaps and Qt's QImage, and turns
 * numbered resource bitmaps into pixmaps through the same conversion.
 */
#include "ui/pixmaps.h"

#include "capture/resource_bitmaps.h"

namespace ventrolo::ui {

QImage ImageOf(const platform::Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const platform::Pixel* source = bitmap.Row(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            row[x] = 0xFF000000u | source[x];  // both are 0x00RRGGBB words
        }
    }
    return image;
}

platform::Bitmap BitmapOf(const QImage& image) {
    // Whatever format the image comes in, its rows are 32-bit words from here on, so they can be
    // read as QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    platform::Bitmap bitmap(rgb.width(), rgb.height());
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            // RGB32 words have 0xFF in the top byte; the mask clears it, so 0xFF102030 is stored
            // as 0x00102030.
            bitmap.Set(x, y, row[x] & 0x00FFFFFFu);
        }
    }
    return bitmap;
}

QPixmap ResourcePixmap(int number) {
    const platform::Bitmap bitmap = capture::LoadResourceBitmap(number);
    return bitmap.Empty() ? QPixmap() : QPixmap::fromImage(ImageOf(bitmap));
}

}  // namespace ventrolo::ui
