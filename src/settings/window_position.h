#pragma once

// Where the user last left the main window: the top-left corner of its client area, under
// the title bar, in the settings file's [WINDOW] section. Kept apart from the options, which
// only their dialog writes.

#include <optional>

#include "platform/rect.h"
#include "settings/config.h"

namespace ventrolo::settings {

// Nothing when either key is missing or not a whole number.
std::optional<Point> LoadWindowPosition(const CConfig& config);

// Both keys in one rewrite. False when the file could not be written; it is then unchanged.
bool SaveWindowPosition(const CConfig& config, Point position);

}  // namespace ventrolo::settings
