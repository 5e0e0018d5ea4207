#pragma once

// Xlib, for the X11 desktop's files. Xlib defines None, Bool, Status and friends as macros,
// and BrowserFamily::None would not survive them: our declarations come first, and every
// file here includes this instead of <X11/Xlib.h>.

#include "platform/desktop.h"

#include <X11/Xlib.h>
