/*
 * Reads an environment variable as a wide-character path, empty when unset.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/environment.h"

namespace ventrolo::platform {

std::filesystem::path EnvironmentPath(const char* name) {
    // Widened char by char, so the name must be ASCII.
    const std::wstring wide(name, name + std::strlen(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace ventrolo::platform
