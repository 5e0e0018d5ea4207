#pragma once

#include <functional>

namespace ventrolo::live {

// Polls `done` until it holds or `timeoutMs` passes; true when it held.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace ventrolo::live
