#pragma once

// The 24 pictures of the four command buttons: one labelled plate per label and state.

#include <QImage>
#include <cstdint>
#include <vector>

namespace ventrolo::artwork {

struct NumberedPicture {
    int32_t number;
    QImage image;
};

std::vector<NumberedPicture> DrawButtonPictures();

}  // namespace ventrolo::artwork
