#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/sim_desktop.h"

namespace ventrolo {

// Makes an in-memory desktop the process's desktop for the length of a test.
class SimDesktopTest : public testing::Test {
protected:
    SimDesktopTest() {
        auto owned = std::make_unique<platform::sim::SimDesktop>();
        sim = owned.get();
        platform::SetCurrentDesktop(std::move(owned));
    }
    ~SimDesktopTest() override { platform::SetCurrentDesktop(nullptr); }

    platform::WindowId AddWindow(Rect rect, std::string className = "Chromium",
                                 std::string title = "Deuces Wild") {
        platform::sim::SimWindow w;
        w.className = std::move(className);
        w.title = std::move(title);
        w.rect = rect;
        return sim->AddWindow(std::move(w));
    }

    platform::sim::SimDesktop* sim;
};

}  // namespace ventrolo
