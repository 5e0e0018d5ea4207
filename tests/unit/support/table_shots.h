#pragma once

// The practice table's screenshots in tests/fixtures/table, read by name; a target that
// uses them defines VENTROLO_FIXTURES and links ventrolo_pngio.

#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "pngio/png_io.h"

namespace ventrolo {

inline platform::Bitmap TableShot(const std::string& scene) {
    platform::Bitmap page;
    std::string error;
    EXPECT_TRUE(
        pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/" + scene + ".png", page, error))
        << error;
    return page;
}

}  // namespace ventrolo
