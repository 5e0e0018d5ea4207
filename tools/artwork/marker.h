#pragma once

// The blinking hint marker: a red chevron pointing down, on white that the display leaves
// out.

#include <QImage>

namespace ventrolo::artwork {

QImage DrawHintMarker();

}  // namespace ventrolo::artwork
