#pragma once

// The process's environment variables, for the folders they name.

#include <filesystem>

namespace ventrolo::platform {

// The variable `name` (ASCII) as a path; empty when unset. Windows' wide environment is
// read, not the narrow one, which goes through the ANSI code page and mangles a user folder
// named outside it.
std::filesystem::path EnvironmentPath(const char* name);

}  // namespace ventrolo::platform
