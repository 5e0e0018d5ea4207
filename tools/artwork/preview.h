#pragma once

// A picture for people iterating on the artwork: the main window as the finished pictures
// will make it, expanded, expanded during automatic play, and collapsed, side by side.

#include <QImage>
#include <vector>

#include "button_pictures.h"

namespace ventrolo::artwork {

QImage DrawWindowPreview(const std::vector<NumberedPicture>& pictures);

}  // namespace ventrolo::artwork
