#pragma once

// Memory the heap holds free, handed back to the system.

namespace ventrolo::platform {

// glibc's heap keeps the blocks that large pictures leave free once its threshold for
// mapping them on their own has grown to their size, and the resident memory then stays at
// its highest; this hands the free pages back. It walks the heap: for the moments a great
// deal was let go, not for every look. Elsewhere nothing is done: Windows' heap hands large
// blocks back by itself.
void ReturnFreeMemory();

}  // namespace ventrolo::platform
