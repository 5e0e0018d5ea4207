#include "capture/resource_bitmaps.h"

#include "capture/bmp_file.h"
#include "resources/embedded_bitmaps.h"

namespace ventrolo::capture {

platform::Bitmap LoadResourceBitmap(int32_t number) {
    CxImage image;
    if (!DecodeBmp(resources::EmbeddedBitmap(number), image)) {
        return {};
    }
    return image.ToBitmap();
}

}  // namespace ventrolo::capture
