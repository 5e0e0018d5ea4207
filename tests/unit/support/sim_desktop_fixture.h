/*
 * Base fixture that gives each test a simulated desktop of its own and a short way to add windows
 * to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/sim_desktop.h"

namespace ventrolo {

// An in-memory desktop for the length of a test.
class SimDesktopTest : public testing::Test {
  protected:
    SimDesktopTest() = default;
    SimDesktopTest(int32_t screenWidth, int32_t screenHeight)
        : owned(std::make_unique<platform::sim::SimDesktop>(screenWidth, screenHeight)) {}

    platform::WindowId AddWindow(Rect rect, std::string className = "Chromium",
                                 std::string title = "Deuces Wild") {
        platform::sim::SimWindow w;
        w.className = std::move(className);
        w.title = std::move(title);
        w.rect = rect;
        return sim->AddWindow(std::move(w));
    }

    // This default applies unless the constructor taking a screen size sets owned itself.
    std::unique_ptr<platform::sim::SimDesktop> owned =
        std::make_unique<platform::sim::SimDesktop>();
    // Must stay declared after owned: members are initialised in declaration order, and this
    // borrows the pointer.
    platform::sim::SimDesktop* sim = owned.get();
};

}  // namespace ventrolo
