#pragma once

#include <cstddef>

// What the allocation entry points tell the counter (AllocationCounter.cpp). Two ways feed it:
// CountingAllocator.cpp replaces the allocation functions in an ordinary build, and
// SanitizerAllocationHooks.cpp listens to the sanitizer's allocator in a sanitizer build,
// which must keep its own allocator to check the heap.
namespace AllocationCounting
{
    void noteAllocation() noexcept;
    void noteRelease (const volatile void* pointer) noexcept;
}
