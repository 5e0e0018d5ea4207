#pragma once

// Xlib for the live tests. Xlib defines None, Bool, Status and more as macros, which break
// GoogleTest's and our own declarations of those names; so those come first, and test
// files include this instead of <X11/Xlib.h>.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/screen_sharing.h"  // its Status()
#include "platform/x11/xlib.h"
