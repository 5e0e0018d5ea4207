#pragma once

// What pages/probe.html says of itself in its title: its size in page pixels and the
// browser's zoom in per cent.

#include <cstdio>
#include <optional>
#include <string>

namespace ventrolo::live {

struct ProbeReport {
    int width = 0;
    int height = 0;
    int zoom = 0;
};

inline std::optional<ProbeReport> ParseProbeTitle(const std::string& title) {
    ProbeReport r;
    if (std::sscanf(title.c_str(), "probe %dx%d zoom %d", &r.width, &r.height, &r.zoom) != 3) {
        return std::nullopt;
    }
    return r;
}

}  // namespace ventrolo::live
