#pragma once

// The reference pictures the reader searches for, cut from the table's fixture screenshots.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace ventrolo::refdata {

struct ReferenceImage {
    int32_t number;
    platform::Bitmap picture;
};

// Cuts the home icon, card-area marker A and the overlay caption labels from the fixture
// screenshots in `fixtures`. False, with `error` set, when a screenshot is missing or a
// caption is not where the reader would look for it.
bool CutReferenceImages(const std::filesystem::path& fixtures, std::vector<ReferenceImage>& out,
                        std::string& error);

}  // namespace ventrolo::refdata
