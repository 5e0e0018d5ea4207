#include "platform/desktop.h"

#include <cassert>

namespace ventrolo::platform {

namespace {

std::unique_ptr<Desktop>& Current() {
    static std::unique_ptr<Desktop> desktop;
    return desktop;
}

}  // namespace

Desktop& CurrentDesktop() {
    assert(Current() && "no desktop chosen at start-up");
    return *Current();
}

void SetCurrentDesktop(std::unique_ptr<Desktop> desktop) { Current() = std::move(desktop); }

bool HasCurrentDesktop() { return Current() != nullptr; }

}  // namespace ventrolo::platform
