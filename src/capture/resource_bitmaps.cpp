/*
 * Finds an embedded bitmap's data by number and decodes it into a picture returned by value.
 */
#include "capture/resource_bitmaps.h"

#include "capture/bmp_file.h"
#include "resources/embedded_bitmaps.h"

namespace ventrolo::capture {

platform::Bitmap LoadResourceBitmap(int32_t number) {
    platform::Bitmap picture;
    DecodeBmp(resources::EmbeddedBitmap(number), picture);
    return picture;
}

}  // namespace ventrolo::capture
