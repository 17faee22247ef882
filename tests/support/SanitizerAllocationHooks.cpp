// In a sanitizer build the sanitizer's own allocator must stay in place, or it could not check the
// heap (and ThreadSanitizer would not even start): the counter listens to it instead.

#include "AllocationCounting.h"

#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*onAllocation) (const volatile void*, std::size_t),
                                                          void (*onRelease) (const volatile void*));

namespace
{
    void onAllocation (const volatile void*, std::size_t) noexcept
    {
        AllocationCounting::noteAllocation();
    }

    void onRelease (const volatile void* pointer) noexcept
    {
        AllocationCounting::noteRelease (pointer);
    }

    // Before main, while the process has one thread, as the sanitizer asks.
    const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);
}
