#include "platform/environment.h"

#include <cstdlib>

namespace ventrolo::platform {

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace ventrolo::platform
