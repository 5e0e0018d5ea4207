#pragma once

// Windows icon files (.ico) holding one PNG image for each size, as Windows Vista and
// later read them; one file gives Explorer, the Start menu and the title bar the size each
// wants.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace ventrolo::artwork {

// The .ico file of `images`, each square and at most 256 pixels wide; empty when one is
// not or cannot be encoded.
QByteArray EncodeIco(const std::vector<QImage>& images);

}  // namespace ventrolo::artwork
