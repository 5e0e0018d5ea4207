#pragma once

// Memory the heap holds free, handed back to the system.

namespace ventrolo::platform {

// glibc's heap keeps the blocks that large pictures leave free once its threshold for
// mapping them on their own has grown to their size, and a session's resident memory then
// stays at its highest; this hands the free pages back. Elsewhere nothing is done: Windows'
// heap hands large blocks back by itself.
void ReturnFreeMemory();

}  // namespace ventrolo::platform
