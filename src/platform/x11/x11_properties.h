#pragma once

// Reading window properties. Every reader answers "nothing" for a missing property, one
// of another type, or a window that has gone away.

#include "platform/x11/xlib.h"

#include <optional>
#include <string>
#include <vector>

namespace ventrolo::platform::x11 {

// Items of a 32-bit property (windows, atoms, cardinals) of the given type.
std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type);
std::optional<unsigned long> ReadLong(Display* display, Window window, Atom property, Atom type);

// The bytes of an 8-bit property of the given type.
std::optional<std::string> ReadBytes(Display* display, Window window, Atom property, Atom type);

// WM_NAME in UTF-8, whatever encoding the client stored it in.
std::string ReadWmName(Display* display, Window window);

struct ClassHint {
    std::string instance;
    std::string className;
};
std::optional<ClassHint> ReadClassHint(Display* display, Window window);

}  // namespace ventrolo::platform::x11
